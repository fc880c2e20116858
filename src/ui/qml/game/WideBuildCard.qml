pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build beside the players: on a card, the champion with its lane, level and creep score
// and the max order; the skills; a line; the items; a line; the lane matchup. Under it the gold
// card when there are gold rows.
ColumnLayout {
    id: card
    objectName: "wideBuildCard"
    property var page: ({})
    property real gridCell: 18
    property bool hasGold: false
    // What the matchup's pop-overs stay inside (the frame the card scrolls in).
    property Item popoverBounds: null
    readonly property var build: page.build ?? null
    readonly property list<string> skillMax: build?.skillMax ?? []

    spacing: 12

    Card {
        Layout.fillWidth: true
        implicitWidth: 0
        padding: 16
        spacing: 14

        RowLayout {
            objectName: "gameBuildHeader"
            Layout.fillWidth: true
            spacing: 12
            Icon {
                source: card.build?.icon ?? ""
                size: 52
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    radius: 10
                    border.color: Theme.lavender
                    border.width: 1.5
                }
            }
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                PlainText {
                    text: card.build?.champion ?? ""
                    font: Theme.headingFont
                    color: Theme.text
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                PlainText {
                    objectName: "wideCaption"
                    text: card.page.wideCaption ?? ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            SkillOrderText {
                visible: card.skillMax.length > 0
                label: card.page.skills?.order?.maxShort ?? ""
                keys: card.skillMax
                color: Theme.text
            }
        }
        SkillColumn {
            Layout.fillWidth: true
            sideColumn: true
            skills: card.page.skills ?? null
            cellSize: card.gridCell
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.track }
        ItemColumn {
            Layout.fillWidth: true
            sideColumn: true
            bootsLast: (card.build?.boots ?? null) !== null
            items: card.page.items ?? null
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: Theme.track }
        GameMatchupColumn {
            Layout.fillWidth: true
            matchup: card.page.matchup ?? null
            enemy: null
            plain: true
            popoverBounds: card.popoverBounds
        }
    }
    GoldCard {
        visible: card.hasGold
        Layout.fillWidth: true
        gold: card.page.gold ?? null
    }
}
