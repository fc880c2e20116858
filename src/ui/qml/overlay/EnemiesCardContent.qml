pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The enemy team on the loading screen: the heading, then one row per enemy: the champion's round icon, its name with
// the player's game name, the scouting line unless the card is hidden, and the jungle habits.
// In layout mode five sample champions with a placeholder bar each.
OverlayCard {
    id: card
    objectName: "overlayEnemiesCard"
    property var game: ({})
    property var texts: null
    property bool sample: false
    readonly property KeyedListModel enemies: card.game.enemies ?? null
    readonly property var samples: card.sample && card.texts ? card.texts.sampleEnemies() : []

    implicitWidth: 300
    CardHeading {
        objectName: "enemiesHeading"
        text: (card.texts?.text("enemyTeam") ?? "").toUpperCase()
    }
    // The enemies of the match's scouting cards in order, before the live data comes.
    Repeater {
        model: card.sample ? null : card.enemies
        EnemyRow {
            id: enemy
            required property var champion
            required property var gameName
            required property var rank
            required property var tag
            required property var premade
            required property var jungler
            side: ({ champion: enemy.champion, gameName: enemy.gameName, rank: enemy.rank, tag: enemy.tag,
                     premade: enemy.premade, jungler: enemy.jungler })
        }
    }
    Repeater {
        model: card.samples
        EnemyRow {
            id: sampleRow
            required property var modelData
            name: sampleRow.modelData.name
            icon: sampleRow.modelData.icon
            placeholder: true
        }
    }

    component EnemyRow: RowLayout {
        id: row
        objectName: "enemyRow"
        property var side: null
        property string name: row.side?.champion.name ?? ""
        property string icon: row.side?.champion.icon ?? ""
        property bool placeholder: false
        readonly property string gameName: row.side?.gameName ?? ""
        readonly property string title: (row.name.length > 0 ? row.name : "\u2013")
                                        + (row.gameName.length > 0 ? " \u00b7 " + row.gameName : "")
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
                visible: (row.side?.rank ?? null) !== null
                Layout.fillWidth: true
                compact: true
                rank: row.side?.rank ?? ""
                tags: row.side?.tag ? [row.side.tag] : []
                premade: row.side?.premade ?? null
            }
            PlainText {
                objectName: "enemyJungler"
                visible: text.length > 0
                Layout.fillWidth: true
                text: row.side?.jungler ?? ""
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
