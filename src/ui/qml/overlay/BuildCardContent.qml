pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build card over the game (the game part `game`): the champion with its lane and level
// and the max order, the respawn line while dead; before the third point the loading line, the
// start order and the starting items; later the level-up line with its glowing key or the next
// skill, the core items with the owned ones faded and checked and the next one outlined, and the
// line with the next item and the gold still missing; then the lane matchup's verdict. In layout
// mode a sample card of the same size.
OverlayCard {
    id: card
    objectName: "overlayBuildCard"
    property var game: ({})
    property bool layout: false
    // The sample of the layout mode (the overlay host's sampleBuild()), none outside it.
    property var sample: null
    readonly property bool sampled: card.layout && card.sample !== null
    // The settings' switches for the card's parts: the skill rows, the item rows, the matchup.
    property bool showSkills: true
    property bool showItems: true
    property bool showMatchup: true
    // The game's build, skills and items; each null while the game has none.
    readonly property var build: card.game.build ?? null
    readonly property var skills: card.game.skills ?? null
    readonly property var items: card.game.items ?? null
    // Before the third point the card plans the start; after it, it follows the build.
    readonly property bool starting: !card.sampled && ["plan", "loading", "start"].includes(card.skills?.lead ?? "")
    readonly property bool following: card.sampled || !card.starting
    readonly property var advantage: card.game.matchup?.facts?.count > 0 ? card.game.matchup.facts.get(0) : null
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
                objectName: "overlayDetail"
                text: card.sampled ? card.sample.detail : card.game.cardCaption ?? ""
                font: Theme.captionFont
                color: Theme.textSecondary
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        SkillOrderText {
            visible: card.sampled || (card.build?.skillMax.length ?? 0) > 0
            label: card.skills?.order?.maxShort ?? "Max"
            keys: card.sampled ? card.sample.max : card.build?.skillMax ?? []
            color: Theme.text
            labelColor: Theme.textSecondary
        }
    }
    PlainText {
        objectName: "overlayRespawn"
        visible: text.length > 0
        text: card.game.respawn ?? ""
        font: Theme.headlineFont
        color: Theme.text
    }
    // Before the third point: the loading line, the start order and the starting items.
    PlainText {
        objectName: "overlayLoading"
        visible: card.skills?.lead === "loading" && text.length > 0
        text: card.skills?.order?.loading ?? ""
        font: Theme.headlineFont
        color: Theme.textSecondary
    }
    SkillStartLine {
        id: startLine
        objectName: "overlayStartLine"
        visible: card.showSkills && card.starting && startLine.steps.length > 0
        cells: card.starting ? card.skills?.order?.start ?? null : null
        label: card.skills?.order?.startLabel ?? ""
        labelFont: Theme.headingFont
        size: 20
    }
    Row {
        objectName: "overlayStarter"
        visible: card.showItems && card.starting && starterItems.count > 0
        spacing: 10
        Repeater {
            id: starterItems
            model: card.starting ? card.items?.starter ?? null : null
            Column {
                id: starter
                required property var model
                width: 80
                spacing: 3
                ItemIcon { anchors.horizontalCenter: parent.horizontalCenter; size: 32; item: starter.model }
                PlainText {
                    objectName: "overlayStarterName"
                    width: parent.width
                    text: starter.model.name ?? ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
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
        visible: card.showSkills && card.following && lead.height > 0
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
    CardHeading {
        objectName: "overlayItemsTitle"
        visible: card.showItems && card.following && text.length > 0 && coreItems.count > 0
        text: (card.sampled ? card.sample.itemsTitle ?? "" : card.items?.title ?? "").toUpperCase()
    }
    Row {
        objectName: "overlayCoreItems"
        visible: card.showItems && card.following
        spacing: card.sampled ? 8 : 4
        Repeater {
            id: coreItems
            model: card.sampled ? card.sample.items : card.items?.core ?? null
            Row {
                id: coreCell
                required property int index
                required property var model
                readonly property var item: card.sampled ? coreCell.model.modelData ?? coreCell.model : coreCell.model.item
                readonly property bool owned: !card.sampled && coreCell.model.owned
                readonly property bool next: !card.sampled && coreCell.model.next
                spacing: 4
                Accessible.name: coreCell.item?.name ?? ""
                PlainText {
                    objectName: "overlayItemMark"
                    visible: !card.sampled && coreCell.index > 0
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\u203a"
                    font: Theme.captionFont
                    color: Theme.textFaint
                }
                Item {
                    width: 32
                    height: 32
                    Shadow {
                        anchors.fill: parent
                        visible: coreCell.next
                        blur: 6
                        cornerRadius: 6
                        color: Theme.glow
                    }
                    ItemIcon { anchors.fill: parent; size: 32; item: coreCell.item; opacity: coreCell.owned ? 0.4 : 1 }
                    Rectangle {
                        objectName: "overlayNextOutline"
                        anchors.fill: parent
                        visible: coreCell.next
                        color: "transparent"
                        radius: 6
                        border.color: Theme.lavender
                        border.width: 2
                    }
                    Rectangle {
                        objectName: "overlayOwnedMark"
                        visible: coreCell.owned
                        x: parent.width - width + 3
                        y: parent.height - height + 3
                        width: 14
                        height: 14
                        radius: 7
                        color: Theme.surface
                        PlainText {
                            anchors.centerIn: parent
                            text: Icons.glyph("checkmark.circle.fill")
                            font.family: Icons.family
                            font.pixelSize: 12
                            color: Theme.text
                        }
                    }
                }
            }
        }
    }
    // The next-item line with the item's name in lavender; the pieces are escaped, only the
    // colour is markup.
    MarkupText {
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
        visible: card.showItems && card.following && nextLine.line.length > 0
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
        visible: card.showItems && card.following && !card.sampled && partsRepeater.count > 0
        spacing: 10
        Repeater {
            id: partsRepeater
            model: card.sampled ? null : card.items?.parts ?? null
            ItemPartCell { id: partCell; required property var model; part: partCell.model }
        }
    }
    // The lane matchup: a rule, the title, then the lane advantage in its side's colour.
    Rectangle {
        objectName: "overlayMatchupRule"
        visible: matchupTitle.visible
        width: parent.width
        height: 1
        color: Theme.track
    }
    CardHeading {
        id: matchupTitle
        objectName: "overlayMatchup"
        visible: card.showMatchup && text.length > 0
        text: card.sampled ? card.sample.matchup : card.advantage ? (card.game.matchup?.title ?? "").toUpperCase() : ""
    }
    LabeledValue {
        objectName: "overlayAdvantage"
        visible: card.showMatchup && !card.sampled && card.advantage !== null
        width: parent.width
        label: card.advantage?.label ?? ""
        value: card.advantage?.value ?? ""
        valueColor: Theme.tint(card.advantage?.tint ?? "haze")
    }
}
