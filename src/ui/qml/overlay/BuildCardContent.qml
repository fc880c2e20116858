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
    // The sample of the layout mode (the overlay host's sampleBuild()), none outside it.
    property var sample: null
    readonly property bool sampled: layout && !!sample
    readonly property var build: game.build || ({})
    readonly property var skills: game.skills || ({})
    readonly property var items: game.items || ({})
    property int glow: 0

    onSkillsChanged: if (skills.levelUp) glow++

    RowLayout {
        width: parent.width
        spacing: 10
        Icon {
            source: card.sampled ? card.sample.icon : card.game.champion && card.game.champion.icon ? card.game.champion.icon : ""
            size: 40
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            PlainText {
                text: card.sampled ? card.sample.name : card.game.champion ? card.game.champion.name : ""
                font: Theme.headlineFont
                color: Theme.text
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            PlainText {
                text: card.sampled ? card.sample.detail : card.game.caption || ""
                font: Theme.captionFont
                color: Theme.textSecondary
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        SkillOrderText {
            visible: card.sampled || (!!card.build.skillMax && card.build.skillMax.length > 0)
            label: card.skills.order ? card.skills.order.maxLabel : "Max"
            keys: card.sampled ? card.sample.max : card.build.skillMax || []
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
        visible: card.sampled || !!card.skills.levelUp
        key: card.sampled ? card.sample.levelUp : card.skills.levelUp || ""
        parts: card.sampled ? levelUp.split(card.sample.levelUpText, card.sample.levelUp)
                            : levelUp.split(card.skills.levelUpText || "", card.skills.levelUp || "")
        size: 22
        still: card.sampled
        trigger: card.glow
        Accessible.name: card.sampled ? card.sample.levelUpText : card.skills.levelUpText || ""
    }
    PlainText {
        visible: (card.sampled || !card.skills.levelUp) && text.length > 0
        text: card.sampled ? card.sample.then : card.skills.next || card.skills.then || ""
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: Theme.textSecondary
    }
    Row {
        objectName: "overlayCoreItems"
        spacing: 8
        Repeater {
            model: card.sampled ? card.sample.items : null
            Icon { required property var modelData; source: modelData.icon; size: 32 }
        }
        Repeater {
            model: card.sampled ? null : card.items.core || null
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
        text: card.sampled ? card.sample.next : card.items.next || ""
        font: Theme.captionFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    PlainText {
        objectName: "overlayMatchup"
        visible: card.sampled
        text: card.sampled ? card.sample.matchup : ""
        font: Theme.labelFont
        color: Theme.textSecondary
    }
}
