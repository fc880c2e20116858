pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One patch change as a line: the tone's circled arrow (drawn), the label, and at the far end the old
// and new value in bold, in the tone's colour; at least 12 between the label and the values.
RowLayout {
    id: changeRow
    property var change: ({})
    readonly property var better: change.better
    readonly property color tone: better === true ? Theme.green : better === false ? Theme.red : Theme.text
    objectName: "changeRow"
    spacing: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: change.label + ", " + change.before + " → " + change.after
    ChangeSymbol {
        objectName: "changeSymbol"
        Layout.minimumWidth: 14
        Layout.preferredWidth: 14
        Layout.preferredHeight: 14
        better: changeRow.better
        color: changeRow.tone
        Accessible.ignored: true
    }
    // A long label wraps rather than running under the values.
    PlainText {
        objectName: "changeLabel"
        Layout.fillWidth: true
        text: changeRow.change.label
        font: Theme.calloutFont
        wrapMode: Text.Wrap
        Accessible.ignored: true
    }
    Item { Layout.minimumWidth: 12; Layout.preferredWidth: 12 }
    PlainText {
        objectName: "changeValues"
        Layout.minimumWidth: implicitWidth
        text: changeRow.change.before + " → " + changeRow.change.after
        font.family: Theme.family
        font.pixelSize: Theme.calloutFont.pixelSize
        font.weight: Font.Bold
        color: changeRow.tone
        Accessible.ignored: true
    }
}
