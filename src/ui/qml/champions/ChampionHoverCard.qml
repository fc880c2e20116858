pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The card a grid cell shows on hover: icon and name; with a meta entry the win rate in its
// tone with its bar, then the pick rate and the games.
HoverCard {
    id: hover
    property var row: ({})
    property string winLabel
    // The row as last given; a cell whose row went away leaves an empty one. A card outliving
    // its cell for a frame (a view switched under an open card) reads a cleared entry, hence
    // the optional reads below.
    readonly property var entry: hover.row || ({})

    card: Component {
        ColumnLayout {
            objectName: "championHoverCard"
            spacing: 8
            RowLayout {
                spacing: 10
                Icon { size: 40; source: hover.entry?.icon || "" }
                PlainText {
                    objectName: "cardName"
                    text: hover.entry?.name || ""
                    font: Theme.headlineFont
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            RowLayout {
                objectName: "cardWin"
                visible: !!hover.entry?.win
                spacing: 0
                PlainText { text: hover.winLabel + ": "; font: Theme.bodyFont }
                PlainText {
                    objectName: "cardRate"
                    text: hover.entry?.win || ""
                    font.family: Theme.family
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.tone(hover.entry?.tone || "muted")
                }
            }
            RateFill {
                objectName: "cardBar"
                visible: !!hover.entry?.win
                Layout.fillWidth: true
                fill: hover.entry?.cardBar || 0
                fillColor: Theme.tone(hover.entry?.tone || "muted")
            }
            PlainText {
                objectName: "cardPick"
                visible: !!hover.entry?.win
                Layout.fillWidth: true
                text: [hover.entry?.pick || "", hover.entry?.games || ""].filter(s => s.length > 0).join(" · ")
                font: Theme.captionFont
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }
        }
    }
}
