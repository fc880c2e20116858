pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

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
    readonly property bool sampled: card.layout && card.sample !== null
    // The game's build, skills and items; each null while the game has none.
    readonly property var build: card.game.build ?? null
    readonly property var skills: card.game.skills ?? null
    readonly property var items: card.game.items ?? null
    property int glow: 0

    onSkillsChanged: if (card.skills?.levelUp) card.glow++

    RowLayout {
        width: parent.width
        spacing: 10
        Icon {
            source: card.sampled ? card.sample.icon : card.game.champion?.icon ?? ""
            size: 40
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            PlainText {
                text: card.sampled ? card.sample.name : card.game.champion?.name ?? ""
                font: Theme.headlineFont
                color: Theme.text
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            PlainText {
                text: card.sampled ? card.sample.detail : card.game.caption ?? ""
                font: Theme.captionFont
                color: Theme.textSecondary
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        SkillOrderText {
            visible: card.sampled || (card.build?.skillMax.length ?? 0) > 0
            label: card.skills?.order?.maxLabel ?? "Max"
            keys: card.sampled ? card.sample.max : card.build?.skillMax ?? []
            color: Theme.text
        }
    }
    PlainText {
        objectName: "overlayRespawn"
        visible: text.length > 0
        text: card.game.respawn ?? ""
        font: Theme.bodyFont
        color: Theme.red
    }
    // The lead rows (the level-up line, else the next skill) carry the lead state: when it
    // changes the rows of the old state fade out over the new ones fading in.
    Item {
        id: lead
        objectName: "overlayLead"
        readonly property var now: card.sampled
            ? { "state": "sample", "key": card.sample.levelUp, "levelUpText": card.sample.levelUpText, "line": card.sample.then, "still": true }
            : { "state": card.skills?.lead ?? "", "key": card.skills?.levelUp ?? "", "levelUpText": card.skills?.levelUpText ?? "",
                "line": card.skills?.next || card.skills?.then || "", "still": false }
        property var before: null
        property string shownState: ""
        width: parent.width
        height: current.implicitHeight
        visible: lead.height > 0
        onNowChanged: {
            if (lead.shownState.length > 0 && lead.now.state !== lead.shownState) {
                leaving.rows = lead.before
                crossFade.restart()
            }
            lead.shownState = lead.now.state
            lead.before = lead.now
        }
        Component.onCompleted: { lead.shownState = lead.now.state; lead.before = lead.now }
        LeadRows { id: current; objectName: "overlayLeadNow"; rows: lead.now; trigger: card.glow; width: lead.width }
        LeadRows { id: leaving; rows: null; width: lead.width; opacity: 0; Accessible.ignored: true }
        ParallelAnimation {
            id: crossFade
            NumberAnimation { target: leaving; property: "opacity"; from: 1; to: 0; duration: 160; easing.type: Easing.InOutQuad }
            NumberAnimation { target: current; property: "opacity"; from: 0; to: 1; duration: 160; easing.type: Easing.InOutQuad }
        }
    }
    component LeadRows: Column {
        id: leadRows
        property var rows: null
        property int trigger: 0
        readonly property bool hasKey: (leadRows.rows?.key ?? "").length > 0
        spacing: 8
        LevelUpKey {
            id: levelUp
            objectName: "overlayLevelUp"
            visible: leadRows.hasKey
            key: leadRows.rows?.key ?? ""
            parts: leadRows.rows ? levelUp.split(leadRows.rows.levelUpText, leadRows.rows.key) : []
            size: 22
            still: !leadRows.rows || leadRows.rows.still
            trigger: leadRows.trigger
            Accessible.name: leadRows.rows?.levelUpText ?? ""
        }
        PlainText {
            visible: leadRows.rows !== null && (leadRows.rows.still || !leadRows.hasKey) && text.length > 0
            text: leadRows.rows?.line ?? ""
            font.pixelSize: 14
            font.weight: Font.DemiBold
            color: Theme.textSecondary
        }
    }
    Row {
        objectName: "overlayCoreItems"
        spacing: 8
        Repeater {
            model: card.sampled ? card.sample.items : null
            Icon { id: sampleItem; required property var modelData; source: sampleItem.modelData.icon; size: 32 }
        }
        Repeater {
            model: card.sampled ? null : card.items?.core ?? null
            Item {
                id: coreCell
                required property var item
                required property bool owned
                required property bool next
                width: 32
                height: 32
                ItemIcon { anchors.fill: parent; size: 32; item: coreCell.item; opacity: coreCell.owned ? 0.4 : 1 }
                Rectangle {
                    anchors.fill: parent
                    visible: coreCell.next
                    color: "transparent"
                    radius: 8
                    border.color: Theme.lavender
                    border.width: 2
                }
            }
        }
    }
    // The next-item line with the item's name in lavender; the pieces are escaped, only the
    // colour is markup.
    Text {
        id: nextLine
        objectName: "overlayNextItem"
        readonly property string line: card.sampled ? card.sample.next : card.items?.next ?? ""
        readonly property string name: {
            if (card.sampled) return card.sample.items.length > 0 ? card.sample.items[0].name : ""
            const core = nextLine.line.length > 0 ? card.items?.core ?? null : null
            for (let i = 0; core && i < core.count; ++i) {
                const row = core.get(i)
                if (row.next) return row.item.name
            }
            return ""
        }
        visible: nextLine.line.length > 0
        width: parent.width
        textFormat: Text.StyledText
        text: {
            const line = nextLine.line
            const name = nextLine.name
            const at = name.length > 0 ? line.indexOf(name) : -1
            if (at < 0) return Markup.escaped(line)
            return Markup.escaped(line.slice(0, at)) + "<font color=\"" + Theme.lavender + "\">" + Markup.escaped(name)
                   + "</font>" + Markup.escaped(line.slice(at + name.length))
        }
        font: Theme.captionFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Accessible.role: Accessible.StaticText
        Accessible.name: nextLine.line
    }
    Row {
        objectName: "overlayItemParts"
        visible: !card.sampled && partsRepeater.count > 0
        spacing: 10
        Repeater {
            id: partsRepeater
            model: card.sampled ? null : card.items?.parts ?? null
            ItemPartCell { id: partCell; required property var model; part: partCell.model }
        }
    }
    PlainText {
        objectName: "overlayMatchup"
        visible: card.sampled
        text: card.sampled ? card.sample.matchup : ""
        font: Theme.labelFont
        color: Theme.textSecondary
    }
}
