import QtQuick
import QtQuick.Layouts
import Tovlin

// The enemy team: the heading, then one row per enemy: the champion's round icon, its name with
// the player's game name, the scouting line unless the card is hidden, and the jungle habits.
// In layout mode five sample champions with a placeholder bar each.
OverlayCard {
    id: card
    objectName: "overlayEnemiesCard"
    property var game: ({})
    property var texts: null
    property bool sample: false
    readonly property var lanes: game.players ? game.players.rows : null
    readonly property var samples: sample && texts ? texts.sampleEnemies() : []

    implicitWidth: 300
    CardHeading {
        objectName: "enemiesHeading"
        text: card.texts ? card.texts.text("enemyTeam").toUpperCase() : ""
    }
    // The enemies of the lane pairs in order; a pair without one draws nothing.
    Repeater {
        model: card.sample ? null : card.lanes
        EnemyRow {
            required property var model
            visible: !!model.theirs
            side: model.theirs || null
        }
    }
    Repeater {
        model: card.samples
        EnemyRow {
            required property var modelData
            name: modelData.name
            icon: modelData.icon
            placeholder: true
        }
    }

    component EnemyRow: RowLayout {
        id: row
        objectName: "enemyRow"
        property var side: null
        property string name: side ? side.champion.name : ""
        property string icon: side && side.champion.icon ? side.champion.icon : ""
        property bool placeholder: false
        readonly property string title: (name.length > 0 ? name : "\u2013")
                                        + (side && side.gameName ? " \u00b7 " + side.gameName : "")
        width: parent ? parent.width : 0
        spacing: 10
        Icon { source: row.icon; size: 28; round: true; Layout.alignment: Qt.AlignVCenter }
        ColumnLayout {
            spacing: 1
            Layout.fillWidth: true
            PlainText {
                objectName: "enemyTitle"
                Layout.fillWidth: true
                text: row.title
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            PlayerLine {
                objectName: "enemyLine"
                visible: !!row.side && row.side.rank !== undefined && row.side.rank !== null
                Layout.fillWidth: true
                compact: true
                rank: row.side && row.side.rank ? row.side.rank : ""
                tags: row.side && row.side.tag ? [row.side.tag] : []
                premade: row.side && row.side.premade ? row.side.premade : null
            }
            PlainText {
                objectName: "enemyJungler"
                visible: text.length > 0
                Layout.fillWidth: true
                text: row.side && row.side.jungler ? row.side.jungler : ""
                font: Theme.captionFont
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            Rectangle {
                visible: row.placeholder
                Layout.topMargin: 3
                Layout.bottomMargin: 3
                Layout.preferredWidth: 120
                Layout.preferredHeight: 8
                radius: 4
                color: Theme.placeholder
            }
        }
    }
}
