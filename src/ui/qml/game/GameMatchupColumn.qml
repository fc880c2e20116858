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

    spacing: 12

    MatchupColumn {
        Layout.fillWidth: true
        matchup: column.matchup
    }
    Card {
        titleStyle: "section"
        padding: 12
        spacing: 6
        titleGap: 6
        objectName: "enemyTeamCard"
        visible: !!column.enemy
        Layout.fillWidth: true
        title: column.enemy ? column.enemy.title : ""
        titleColor: Theme.textSecondary
        Repeater {
            model: column.enemy ? column.enemy.lines : null
            PlainText {
                required property var model
                Layout.fillWidth: true
                text: model.text
                font: Theme.bodyFont
                color: Theme.tint(model.tint)
                wrapMode: Text.Wrap
            }
        }
    }
}
