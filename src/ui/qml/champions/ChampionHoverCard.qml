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

    card: Component {
        ColumnLayout {
            objectName: "championHoverCard"
            spacing: 8
            RowLayout {
                spacing: 10
                Icon { size: 40; source: hover.row.icon || "" }
                PlainText {
                    objectName: "cardName"
                    text: hover.row.name
                    font: Theme.headlineFont
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            RowLayout {
                objectName: "cardWin"
                visible: !!hover.row.win
                spacing: 0
                PlainText { text: hover.winLabel + ": "; font: Theme.bodyFont }
                PlainText {
                    objectName: "cardRate"
                    text: hover.row.win || ""
                    font.family: Theme.family
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.tone(hover.row.tone || "muted")
                }
            }
            RateFill {
                objectName: "cardBar"
                visible: !!hover.row.win
                Layout.fillWidth: true
                fill: hover.row.cardBar || 0
                fillColor: Theme.tone(hover.row.tone || "muted")
            }
            PlainText {
                objectName: "cardPick"
                visible: !!hover.row.win
                Layout.fillWidth: true
                text: [hover.row.pick || "", hover.row.games || ""].filter(s => s.length > 0).join(" · ")
                font: Theme.captionFont
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }
        }
    }
}
