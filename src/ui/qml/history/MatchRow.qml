import QtQuick
import Tovlin

// Stand-in until the real view lands: one stored game as a match row.
Item {
    property var row: ({})
    property bool compact: false
    property bool expanded: false
    property var host: null
    implicitHeight: 44
    implicitWidth: 200
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: [parent.row.result, parent.row.queue, parent.row.duration].filter((t) => !!t).join(" · ")
        color: Theme.text
        font: Theme.bodyFont
        textFormat: Text.PlainText
    }
}
