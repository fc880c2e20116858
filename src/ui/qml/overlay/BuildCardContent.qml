import QtQuick
import QtQuick.Layouts
import Tovlin
import "../game"
import "../panel"
import "../pieces"

// The build card over the game (the game part `game`): the champion with its lane and level
// and the max order, the respawn line while dead, the level-up line with its glowing key or the
// next skill, the core items with the owned ones faded and the next one outlined, and the line
// with the next item and the gold still missing. In layout mode a sample card of the same size.
OverlayCard {
    id: card
    objectName: "overlayBuildCard"
    property var game: ({})
    property bool layout: false
    readonly property var build: game.build || ({})
    readonly property var skills: game.skills || ({})
    readonly property var items: game.items || ({})
    property int glow: 0

    onSkillsChanged: if (skills.levelUp) glow++

    RowLayout {
        width: parent.width
        spacing: 10
        Icon { source: card.game.champion && card.game.champion.icon ? card.game.champion.icon : ""; size: 40 }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            PlainText {
                text: card.game.champion ? card.game.champion.name : (card.layout ? "Ahri" : "")
                font: Theme.headlineFont
                color: Theme.text
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            PlainText {
                text: card.game.caption || ""
                font: Theme.captionFont
                color: Theme.textSecondary
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        SkillOrderText {
            visible: !!card.build.skillMax && card.build.skillMax.length > 0
            label: card.skills.order ? card.skills.order.maxLabel : ""
            keys: card.build.skillMax || []
            color: Theme.text
        }
    }
    PlainText {
        objectName: "overlayRespawn"
        visible: text.length > 0
        text: card.game.respawn || ""
        font: Theme.bodyFont
        color: Theme.red
    }
    LevelUpKey {
        id: levelUp
        objectName: "overlayLevelUp"
        visible: !!card.skills.levelUp
        key: card.skills.levelUp || ""
        parts: levelUp.split(card.skills.levelUpText || "", card.skills.levelUp || "")
        size: 22
        trigger: card.glow
        Accessible.name: card.skills.levelUpText || ""
    }
    PlainText {
        visible: !card.skills.levelUp && text.length > 0
        text: card.skills.next || card.skills.then || ""
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: Theme.textSecondary
    }
    Row {
        objectName: "overlayCoreItems"
        spacing: 8
        Repeater {
            model: card.items.core || null
            Item {
                required property var model
                width: 32
                height: 32
                ItemIcon { anchors.fill: parent; size: 32; item: parent.model.item; opacity: parent.model.owned ? 0.4 : 1 }
                Rectangle {
                    anchors.fill: parent
                    visible: parent.model.next
                    color: "transparent"
                    radius: 8
                    border.color: Theme.lavender
                    border.width: 2
                }
            }
        }
    }
    PlainText {
        objectName: "overlayNextItem"
        visible: text.length > 0
        width: parent.width
        text: card.items.next || ""
        font: Theme.captionFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
