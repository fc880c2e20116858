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
    readonly property var store: panel && panel.tips ? panel.tips : null
    readonly property bool tipsOpen: !!store && store.enemyOpen
    readonly property var tips: matchup && matchup.tips ? matchup.tips : []

    function flipTips() {
        if (popovers) tipsPopover = !tipsPopover
        else if (store) store.enemyOpen = !tipsOpen
    }

    readonly property bool shown: !!matchup || !!hard
    visible: shown
    spacing: 12

    Card {
        titleStyle: "section"
        padding: 12
        spacing: 6
        titleGap: 6
        objectName: "matchupBlock"
        visible: !!column.matchup
        Layout.fillWidth: true
        title: column.matchup ? column.matchup.title : ""

        RowLayout {
            visible: !!column.matchup && !!column.matchup.opponent
            Layout.fillWidth: true
            spacing: 10
            Icon {
                size: 36
                round: true
                source: column.matchup && column.matchup.opponent && column.matchup.opponent.icon ? column.matchup.opponent.icon : ""
            }
            ColumnLayout {
                spacing: 1
                Layout.fillWidth: true
                PlainText {
                    objectName: "matchupOpponent"
                    text: column.matchup && column.matchup.opponent ? column.matchup.opponent.name : ""
                    font: Theme.headlineFont
                }
                PlainText {
                    visible: text.length > 0
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: column.matchup && column.matchup.caption ? column.matchup.caption : ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                }
            }
        }
        PlainText {
            objectName: "matchupAgainst"
            visible: text.length > 0
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: column.matchup && column.matchup.against ? column.matchup.against : ""
            font: Theme.bodyFont
            color: Theme.tone(column.matchup && column.matchup.tone ? column.matchup.tone : "neutral")
        }
        Repeater {
            model: column.matchup ? column.matchup.facts : null
            RowLayout {
                required property var model
                Layout.fillWidth: true
                spacing: 6
                PlainText { text: model.label; font: Theme.captionFont; color: Theme.textSecondary }
                Item { Layout.fillWidth: true }
                PlainText { text: model.value; font: Theme.captionFont; color: Theme.tint(model.tint) }
            }
        }
        PlainText {
            objectName: "matchupTip"
            visible: text.length > 0
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: column.matchup && column.matchup.tip ? column.matchup.tip : ""
            font: Theme.bodyFont
            HoverHandler { id: tipHover }
            HelpTip { shown: tipHover.hovered; text: column.matchup && column.matchup.tipHelp ? column.matchup.tipHelp : "" }
        }
        Disclosure {
            visible: !!column.matchup && !!column.matchup.tipsTitle && column.tips.length > 0
            Layout.fillWidth: true
            Layout.topMargin: 2
            title: column.matchup && column.matchup.tipsTitle ? column.matchup.tipsTitle : ""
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
        visible: !!column.hard
        Layout.fillWidth: true
        MatchupList { Layout.fillWidth: true; list: column.hard }
        Note { text: column.hard && column.hard.note ? column.hard.note : "" }
    }
}
