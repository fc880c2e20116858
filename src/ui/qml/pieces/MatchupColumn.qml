pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The lane matchup (a matchup record) on a card: the likely lane opponent with its caption,
// how the pick does against it in its tone, the facts, the tip and the enemy's tips; below
// it the hard matchups of the pick while the opponent is not known yet. The enemy's tips fold
// under their header by the stored open state, or with `popovers` open in a popover instead.
ColumnLayout {
    id: column
    objectName: "matchupColumn"
    property var matchup: null
    property var hard: null
    property bool popovers: false
    property var panel: null
    property bool tipsPopover: false
    readonly property bool hasMatchup: !!matchup
    readonly property bool hasHard: !!hard
    readonly property var opponent: matchup?.opponent ?? null
    readonly property var store: panel?.tips ?? null
    readonly property bool tipsOpen: store !== null && store.enemyOpen
    readonly property list<string> tips: matchup?.tips ?? []

    function flipTips() {
        if (popovers) tipsPopover = !tipsPopover
        else if (store) store.enemyOpen = !tipsOpen
    }

    readonly property bool shown: hasMatchup || hasHard
    visible: shown
    spacing: 12

    Card {
        titleStyle: "section"
        padding: 12
        spacing: 6
        titleGap: 6
        objectName: "matchupBlock"
        visible: column.hasMatchup
        Layout.fillWidth: true
        title: column.matchup?.title ?? ""

        // The likely lane opponent: the icon in its red ring, the name over the caption, then
        // the win rate against him with its percent bold in its tone.
        RowLayout {
            objectName: "opponentHeader"
            visible: column.opponent !== null
            Layout.fillWidth: true
            spacing: 10
            Icon {
                size: 30
                round: true
                source: column.opponent?.icon ?? ""
                Rectangle {
                    objectName: "opponentRing"
                    anchors.fill: parent
                    radius: width / 2
                    color: "transparent"
                    border.width: 2
                    border.color: Theme.red
                }
            }
            ColumnLayout {
                spacing: 1
                Layout.fillWidth: true
                PlainText {
                    objectName: "matchupOpponent"
                    text: column.opponent?.name ?? ""
                    font: Theme.headlineFont
                }
                PlainText {
                    visible: text.length > 0
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: column.matchup?.caption ?? ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                }
            }
        }
        Flow {
            id: against
            objectName: "matchupAgainst"
            readonly property string whole: column.matchup?.against ?? ""
            readonly property string rate: column.matchup?.againstRate ?? ""
            readonly property int at: rate.length > 0 ? whole.indexOf(rate) : -1
            visible: whole.length > 0
            Layout.fillWidth: true
            PlainText {
                text: against.at >= 0 ? against.whole.slice(0, against.at) : against.whole
                font: Theme.captionFont
                color: Theme.textSecondary
            }
            PlainText {
                objectName: "againstRate"
                visible: against.at >= 0
                text: against.rate
                font.family: Theme.family
                font.pixelSize: 12
                font.weight: Font.Bold
                color: Theme.tone(column.matchup?.tone ?? "muted")
            }
            PlainText {
                visible: against.at >= 0
                text: against.at >= 0 ? against.whole.slice(against.at + against.rate.length) : ""
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }
        // The pick against the lane opponent: the split bar, then whose rate over how many games.
        ColumnLayout {
            id: ownBar
            objectName: "ownMatchupBar"
            readonly property var bar: column.matchup?.bar ?? null
            visible: bar !== null
            Layout.fillWidth: true
            spacing: 4
            MatchupBar {
                Layout.fillWidth: true
                ourName: ownBar.bar?.ours.name ?? ""
                ourIcon: ownBar.bar?.ours.icon ?? ""
                theirName: ownBar.bar?.theirs.name ?? ""
                theirIcon: ownBar.bar?.theirs.icon ?? ""
                winRate: ownBar.bar?.winRate ?? 0
                ourRate: ownBar.bar?.ourRate ?? ""
                theirRate: ownBar.bar?.theirRate ?? ""
                tone: ownBar.bar?.tone ?? "muted"
            }
            PlainText {
                objectName: "ownMatchupLine"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: ownBar.bar?.line ?? ""
                font: Theme.captionFont
                color: Theme.textTertiary
            }
        }
        Repeater {
            model: column.matchup?.facts ?? null
            RowLayout {
                id: fact
                required property string label
                required property string value
                required property string tint
                Layout.fillWidth: true
                spacing: 6
                PlainText { text: fact.label; font: Theme.captionFont; color: Theme.textSecondary }
                Item { Layout.fillWidth: true }
                PlainText { text: fact.value; font: Theme.captionFont; color: Theme.tint(fact.tint) }
            }
        }
        PlainText {
            objectName: "matchupTip"
            visible: text.length > 0
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: column.matchup?.tip ?? ""
            font: Theme.bodyFont
            HoverHandler { id: tipHover }
            HelpTip { shown: tipHover.hovered; text: column.matchup?.tipHelp ?? "" }
        }
        Disclosure {
            visible: (column.matchup?.tipsTitle ?? "").length > 0 && column.tips.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 2
            title: column.matchup?.tipsTitle ?? ""
            lines: column.tips
            open: column.tipsOpen
            popover: column.popovers
            popoverShown: column.tipsPopover
            headerName: "enemyTipsHeader"
            chevronName: "enemyTipsChevron"
            popoverName: "enemyTipsPopover"
            lineName: "enemyTip"
            onFlipped: column.flipTips()
            onPopoverClosed: column.tipsPopover = false
        }
    }
    Card {
        titleStyle: "section"
        padding: 12
        spacing: 6
        titleGap: 6
        objectName: "laneHardMatchups"
        visible: column.hasHard
        Layout.fillWidth: true
        MatchupList { Layout.fillWidth: true; list: column.hard }
        Note { text: column.hard?.note ?? "" }
    }
}
