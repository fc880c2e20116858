import QtQuick
import QtQuick.Layouts
import Tovlin
import "../frame"
import "../pieces"

// The head of an ended game (an opened game record): the champion with the result, the line
// and the length, the LP change and the items; the game's number tiles under it; while its
// detail loads, the loading line.
Item {
    id: card
    property var game: ({})
    property string skin: "a"
    readonly property var end: game.end || null

    implicitHeight: column.implicitHeight + 32

    Panel { anchors.fill: parent; skin: card.skin }
    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 14

        RowLayout {
            visible: !!card.end
            Layout.fillWidth: true
            spacing: 14
            Icon {
                size: 56
                source: card.end && card.end.champion.icon ? card.end.champion.icon : ""
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                RowLayout {
                    spacing: 10
                    PlainText {
                        objectName: "gameResult"
                        text: card.end ? card.end.result : ""
                        font: Theme.titleFont
                        color: card.end && card.end.win ? Theme.green : Theme.red
                    }
                    PlainText {
                        visible: text.length > 0
                        text: card.end && card.end.lp ? card.end.lp : ""
                        font: Theme.headlineFont
                        color: card.end && card.end.up === false ? Theme.red : Theme.green
                    }
                }
                PlainText {
                    text: card.end ? [card.end.line, card.end.duration, card.end.queue || ""].filter((t) => t.length > 0).join(" · ") : ""
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
            Row {
                spacing: 4
                Repeater {
                    model: card.end ? card.end.items : null
                    Icon { required property var model; size: 28; source: model.icon || "" }
                }
            }
        }

        GridLayout {
            visible: !!card.game.tiles && card.game.tiles.count > 0
            Layout.fillWidth: true
            columns: Math.max(1, Math.min(6, Math.floor(column.width / 140)))
            columnSpacing: 10
            rowSpacing: 10
            Repeater {
                model: card.game.tiles || null
                Rectangle {
                    required property var model
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: tile.implicitHeight + 20
                    radius: 10
                    color: Theme.well
                    ColumnLayout {
                        id: tile
                        x: 10
                        y: 10
                        width: parent.width - 20
                        spacing: 2
                        PlainText { text: model.label; font: Theme.captionFont; color: Theme.textSecondary; elide: Text.ElideRight; Layout.fillWidth: true }
                        PlainText { text: model.value; font: Theme.numberFont }
                        PlainText { visible: text.length > 0; text: model.sub || ""; font: Theme.captionFont; color: Theme.textTertiary; elide: Text.ElideRight; Layout.fillWidth: true }
                    }
                }
            }
        }

        PlainText {
            visible: text.length > 0
            text: card.game.pending ? card.game.pending.text : ""
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
