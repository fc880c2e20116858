pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The ARAM augments in popularity order: the header, six numbered rows (a placeholder bar
// where no augment is known) and the source line. `names` holds at most six names.
OverlayCard {
    id: card
    objectName: "overlayAugmentsCard"
    property list<string> names
    property OverlayHost texts: null

    RowLayout {
        width: parent.width
        CardHeading {
            objectName: "augmentsHeading"
            text: (card.texts?.text("cardAugments") ?? "").toUpperCase()
        }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 6 }
        PlainText { text: card.texts?.text("cardAugmentsSub") ?? ""; font: Theme.captionFont; color: Theme.textSecondary }
    }
    Repeater {
        model: 6
        RowLayout {
            id: augmentRow
            required property int index
            readonly property bool known: augmentRow.index < card.names.length
            objectName: "augmentRow"
            width: parent.width
            spacing: 10
            PlainText {
                Layout.preferredWidth: 22
                text: (augmentRow.index + 1) + "."
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.lavender
            }
            PlainText { text: Icons.glyph("sparkle"); font.family: Icons.family; font.pixelSize: 11; color: Theme.textSecondary }
            PlainText {
                visible: augmentRow.known
                Layout.fillWidth: true
                text: augmentRow.known ? card.names[augmentRow.index] : ""
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Rectangle {
                visible: !augmentRow.known
                Layout.preferredWidth: 110
                Layout.preferredHeight: 8
                radius: 4
                color: Theme.placeholder
            }
            // The placeholder keeps its place after the sparkle; the rest of the row stays empty.
            Item { visible: !augmentRow.known; Layout.fillWidth: true }
        }
    }
    PlainText { text: card.texts?.text("augmentsSource") ?? ""; font: Theme.captionFont; color: Theme.textSecondary }
}
