pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The matchup column of the game step: the lane matchup of the shown build, then the enemy
// team's make-up (the game part's `enemy` facts) when it is known.
ColumnLayout {
    id: column
    objectName: "gameMatchupColumn"
    property var matchup: null
    property var enemy: null
    // The guide tip's lines on its popover button.
    property int tipLines: 3
    // A block of the card around it (the build card beside the players), without cards of its own.
    property bool plain: false
    // What the tips' pop-overs stay inside; null: the matchup's own card.
    property Item popoverBounds: null

    spacing: 12

    // In the game the tips open in popovers and the guide tip is a button with its own.
    MatchupColumn {
        Layout.fillWidth: true
        matchup: column.matchup
        popovers: true
        plain: column.plain
        inChampSelect: false
        tipLines: column.tipLines
        popoverBounds: column.popoverBounds
    }
    Card {
        titleStyle: "section"
        padding: 12
        spacing: 6
        titleGap: 6
        objectName: "enemyTeamCard"
        plain: column.plain
        visible: column.enemy !== null
        Layout.fillWidth: true
        title: column.enemy?.title ?? ""
        titleColor: Theme.textSecondary
        // The damage profile in bold, then how many champions it rests on.
        RowLayout {
            objectName: "enemyProfile"
            visible: (column.enemy?.label ?? "").length > 0
            Layout.fillWidth: true
            spacing: 6
            PlainText {
                objectName: "enemyProfileLabel"
                text: column.enemy?.label ?? ""
                font.family: Theme.captionFont.family
                font.pixelSize: Theme.captionFont.pixelSize
                font.weight: Font.Bold
                color: Theme.text
                Layout.alignment: Qt.AlignBaseline
            }
            PlainText {
                objectName: "enemyProfileNote"
                visible: text.length > 0
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBaseline
                text: column.enemy?.labelNote ?? ""
                font: Theme.captionFont
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            Item { visible: (column.enemy?.labelNote ?? "").length === 0; Layout.fillWidth: true }
        }
        Repeater {
            model: column.enemy?.lines ?? null
            PlainText {
                required text
                required property string tint
                Layout.fillWidth: true
                font: Theme.captionFont
                color: Theme.tint(tint)
                wrapMode: Text.Wrap
            }
        }
    }
}
