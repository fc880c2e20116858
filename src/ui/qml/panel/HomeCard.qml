import QtQuick
import QtQuick.Layouts
import Tovlin

// A card of the home step: its title upper-cased over the content, padding 16, radius 16.
Item {
    id: card
    property string title
    default property alias content: body.data

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 32

    Panel { anchors.fill: parent }
    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 10
        PlainText {
            text: card.title.toUpperCase()
            font.family: Theme.family
            font.pixelSize: 11
            font.weight: Font.Bold
            font.letterSpacing: 0.6
            color: Theme.textSecondary
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 8
        }
    }
}
