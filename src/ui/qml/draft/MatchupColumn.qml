import QtQuick
import QtQuick.Layouts
import Tovlin
import "../frame"
import "../pieces"
import "../panel"
import "../pieces/ToneColor.js" as ToneColor

// The lane matchup (a matchup record) on a card: the likely lane opponent with its caption,
// how the pick does against it in its tone, the facts, the tip and the enemy's tips; below
// it the hard matchups of the pick while the opponent is not known yet.
ColumnLayout {
    id: column
    objectName: "matchupColumn"
    property var matchup: null
    property var hard: null
    property string skin: "a"

    readonly property bool shown: !!matchup || !!hard
    visible: shown
    spacing: 12

    SectionCard {
        objectName: "matchupBlock"
        visible: !!column.matchup
        Layout.fillWidth: true
        skin: column.skin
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
            color: ToneColor.of(Theme, column.matchup && column.matchup.tone ? column.matchup.tone : "neutral")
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
        SectionLabel {
            visible: !!column.matchup && !!column.matchup.tipsTitle && column.matchup.tips.length > 0
            title: column.matchup && column.matchup.tipsTitle ? column.matchup.tipsTitle : ""
            color: Theme.textSecondary
        }
        Repeater {
            model: column.matchup ? column.matchup.tips : []
            PlainText {
                required property var modelData
                objectName: "enemyTip"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: "\u2022 " + modelData
                font: Theme.captionFont
            }
        }
    }
    SectionCard {
        objectName: "hardMatchups"
        visible: !!column.hard
        Layout.fillWidth: true
        skin: column.skin
        MatchupList { Layout.fillWidth: true; list: column.hard }
        Note { text: column.hard && column.hard.note ? column.hard.note : "" }
    }
}
