import QtQuick
import QtQuick.Layouts
import Tovlin
import "../game"
import "../panel"
import "../pieces"

// The timers card: the objective timers of the game, then the lane and team gold difference.
OverlayCard {
    id: card
    objectName: "overlayTimersCard"
    property var game: ({})
    readonly property var gold: game.gold || null

    implicitWidth: 260
    Repeater {
        model: card.game.objectives || null
        ObjectiveChip { required property var model; timer: model }
    }
    Repeater {
        model: card.gold ? card.gold.rows : null
        RowLayout {
            required property var model
            width: parent.width
            spacing: 10
            PlainText { text: parent.model.label; font: Theme.captionFont; color: Theme.textSecondary; Layout.fillWidth: true }
            CenteredDeltaBar {
                Layout.preferredWidth: 80
                Layout.preferredHeight: 8
                value: parent.model.total >= 1 ? Math.max(-1, Math.min(1, 2 * parent.model.diff / parent.model.total)) : 0
            }
            PlainText { text: parent.model.text; font.pixelSize: 13; font.weight: Font.Bold; color: Theme.text }
        }
    }
}
