import QtQuick
import QtQuick.Controls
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

    // One tip after a bullet.
    component TipBullet: RowLayout {
        property string tip
        spacing: 6
        PlainText { text: "\u2022"; color: Theme.textFaint; Layout.alignment: Qt.AlignTop }
        PlainText {
            Layout.fillWidth: true
            text: parent.tip
            font: Theme.captionFont
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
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
        RowLayout {
            id: tipsHeader
            objectName: "enemyTipsHeader"
            visible: !!column.matchup && !!column.matchup.tipsTitle && column.tips.length > 0
            Layout.topMargin: 2
            spacing: 4
            Accessible.role: Accessible.Button
            Accessible.name: tipsTitle.text
            Accessible.onPressAction: column.flipTips()
            PlainText {
                id: tipsTitle
                text: column.matchup && column.matchup.tipsTitle ? column.matchup.tipsTitle : ""
                font.family: Theme.family
                font.pixelSize: 12
                font.weight: Font.Bold
                color: Theme.textSecondary
            }
            PlainText {
                objectName: "enemyTipsChevron"
                text: Icons.glyph(column.popovers ? "chevron.right" : "chevron.down")
                font.family: Icons.family
                font.pixelSize: 9
                color: Theme.textFaint
                // Open, the chevron points up.
                rotation: !column.popovers && column.tipsOpen ? 180 : 0
                Accessible.ignored: true
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: column.flipTips() }

            Popup {
                objectName: "enemyTipsPopover"
                visible: column.popovers && column.tipsPopover
                x: tipsHeader.width + 8
                y: (tipsHeader.height - height) / 2
                width: 320
                padding: 12
                onClosed: column.tipsPopover = false
                background: Rectangle { radius: 8; color: Theme.popover }
                contentItem: ColumnLayout {
                    spacing: 6
                    Repeater {
                        model: column.popovers ? column.tips : []
                        TipBullet { required property var modelData; Layout.fillWidth: true; tip: modelData }
                    }
                }
            }
        }
        Column {
            visible: !column.popovers && column.tipsOpen
            Layout.fillWidth: true
            spacing: 6
            Repeater {
                model: !column.popovers && column.tipsOpen ? column.tips : []
                TipBullet { required property var modelData; objectName: "enemyTip"; width: parent.width; tip: modelData }
            }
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
