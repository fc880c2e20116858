import QtQuick
import QtQuick.Layouts
import Tovlin
import "../panel"
import "../pieces"

// The enemy team while the game loads: each enemy's champion with its line, from the players.
OverlayCard {
    id: card
    objectName: "overlayEnemiesCard"
    property var game: ({})
    readonly property var rows: game.players ? game.players.rows : null

    implicitWidth: 280
    Repeater {
        model: card.rows
        RowLayout {
            required property var model
            visible: !!model.theirs
            width: parent.width
            spacing: 8
            Icon { source: parent.model.theirs && parent.model.theirs.champion.icon ? parent.model.theirs.champion.icon : ""; size: 28 }
            ColumnLayout {
                spacing: 0
                Layout.fillWidth: true
                PlainText {
                    text: parent.parent.model.theirs ? parent.parent.model.theirs.champion.name : ""
                    font: Theme.bodyFont
                    color: Theme.text
                }
                PlainText {
                    visible: text.length > 0
                    text: parent.parent.model.theirs && parent.parent.model.theirs.line ? parent.parent.model.theirs.line : ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }
    }
}
