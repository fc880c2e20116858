import QtQuick
import QtQuick.Layouts
import Tovlin

// The ARAM augments in popularity order: the header, six numbered rows (a placeholder bar
// where no augment is known) and the source line. `names` holds at most six names.
OverlayCard {
    id: card
    objectName: "overlayAugmentsCard"
    property var names: []
    property var texts: null

    implicitWidth: 260
    RowLayout {
        width: parent.width
        PlainText {
            text: card.texts ? card.texts.text("cardAugments").toUpperCase() : ""
            font: Theme.labelFont
            color: Theme.textSecondary
        }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 6 }
        PlainText { text: card.texts ? card.texts.text("cardAugmentsSub") : ""; font: Theme.captionFont; color: Theme.textSecondary }
    }
    Repeater {
        model: 6
        RowLayout {
            required property int index
            objectName: "augmentRow"
            width: parent.width
            spacing: 10
            PlainText {
                Layout.preferredWidth: 22
                text: (index + 1) + "."
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.lavender
            }
            PlainText { text: Icons.glyph("sparkle"); font.family: Icons.family; font.pixelSize: 11; color: Theme.textSecondary }
            PlainText {
                visible: index < card.names.length
                Layout.fillWidth: true
                text: index < card.names.length ? card.names[index] : ""
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Rectangle {
                visible: index >= card.names.length
                Layout.preferredWidth: 110
                Layout.preferredHeight: 8
                radius: 4
                color: Qt.rgba(42 / 255, 38 / 255, 54 / 255, 1)
            }
        }
    }
    PlainText { text: card.texts ? card.texts.text("augmentsSource") : ""; font: Theme.captionFont; color: Theme.textSecondary }
}
