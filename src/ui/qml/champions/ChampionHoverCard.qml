pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The card a champion's row or cell shows on hover: name, tier, the rates and the games.
HoverCard {
    id: hover
    property var row: ({})
    property string winLabel

    card: Component {
        ColumnLayout {
            objectName: "championHoverCard"
            spacing: 6
            RowLayout {
                spacing: 8
                Icon { size: 36; round: true; source: hover.row.icon || "" }
                PlainText { text: hover.row.name; font: Theme.headingFont; Layout.fillWidth: true; elide: Text.ElideRight }
                TierChip {
                    visible: hover.row.tier !== null
                    tier: hover.row.tier || 0
                    text: hover.row.tierText || ""
                }
            }
            RowLayout {
                visible: !!hover.row.win
                spacing: 6
                PlainText { text: hover.winLabel; font: Theme.captionFont; color: Theme.textSecondary }
                PlainText { text: hover.row.win || ""; font.weight: Font.DemiBold; color: Theme.tone(hover.row.tone || "muted") }
                PlainText { text: hover.row.pick || ""; font: Theme.captionFont; color: Theme.textTertiary }
            }
            PlainText { visible: !!hover.row.games; text: hover.row.games || ""; font: Theme.captionFont; color: Theme.textSecondary }
            PlainText {
                visible: !!hover.row.mark
                text: hover.row.mark || ""
                font: Theme.captionFont
                color: Theme.tint(hover.row.markTint || "mist")
            }
        }
    }
}
