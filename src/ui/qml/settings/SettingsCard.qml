import QtQuick
import QtQuick.Layouts
import Tovlin

// A settings section: its header (when it has one) over its rows on the card ground.
Item {
    id: card
    property string title
    default property alias content: body.data

    implicitHeight: column.implicitHeight + 32

    Panel { anchors.fill: parent }
    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 10
        PlainText {
            objectName: "sectionTitle"
            visible: card.title.length > 0
            text: card.title
            font: Theme.headlineFont
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 12
        }
    }
}
