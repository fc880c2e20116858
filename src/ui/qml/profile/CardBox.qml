import QtQuick
import QtQuick.Layouts
import Tovlin

// A titled card of the profile screens: the title upper-cased in small spaced capitals, then
// the content, 10 apart, padded 16, as wide as it is given, on the panel ground.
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
            objectName: "cardTitle"
            text: card.title.toLocaleUpperCase(Qt.locale("en_US"))
            font.family: Theme.family
            font.pixelSize: 11
            font.weight: Font.Bold
            font.letterSpacing: 0.6
            color: Theme.textSecondary
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 10
        }
    }
}
