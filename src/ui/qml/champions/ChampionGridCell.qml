pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One cell of the wide grid: the 72 icon with a ring when chosen, the name, the chips and the
// win rate, and "not owned" under a champion the player does not have.
Item {
    id: cell
    property var row: ({})
    property var screen: null
    property string notOwned

    objectName: "championCell." + row.id
    implicitWidth: 96
    implicitHeight: column.implicitHeight + 8
    Accessible.role: Accessible.Button
    Accessible.name: row.name
    Accessible.selected: row.chosen
    Accessible.onPressAction: cell.screen.choose(cell.row.id)
    transform: [lift.rise]

    Lift { id: lift }

    ColumnLayout {
        id: column
        width: cell.width
        spacing: 4
        Item {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 80
            implicitHeight: 80
            Rectangle {
                anchors.fill: parent
                radius: 18
                visible: cell.row.chosen
                color: "transparent"
                border.width: 2
                border.color: Theme.lavender
            }
            Icon {
                anchors.centerIn: parent
                size: 72
                source: cell.row.icon || ""
                opacity: cell.row.owned ? 1 : 0.45
            }
        }
        PlainText {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: cell.row.name
            font: Theme.captionFont
            elide: Text.ElideRight
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 4
            TierChip {
                visible: cell.row.tier !== null
                tier: cell.row.tier || 0
                text: cell.row.tierText || ""
            }
            PlainText {
                text: cell.row.win || ""
                font.family: Theme.family
                font.pixelSize: 11
                color: Theme.tone(cell.row.tone || "muted")
            }
        }
        PlainText {
            visible: !cell.row.owned && cell.notOwned.length > 0
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: cell.notOwned
            font.family: Theme.family
            font.pixelSize: 10
            color: Theme.textTertiary
        }
    }
    // The menu's entry as the reader's action, beside the press that chooses the champion.
    AccessibleActions {
        anchors.fill: parent
        label: cell.row.name
        selected: cell.row.chosen
        pressable: true
        names: cell.row.menu && cell.row.menu.enabled ? [cell.row.menu.title] : []
        Accessible.role: Accessible.Button
        onActivated: cell.screen.choose(cell.row.id)
        onTriggered: (name) => { if (cell.row.menu)
            cell.screen.run("list", { key: cell.row.menu.on ? "remove" : "add", champion: cell.row.id, lane: cell.row.menu.lane }) }
    }
    ChampionHoverCard {
        anchors.fill: parent
        row: cell.row
        winLabel: cell.screen.list.cardWin || ""
    }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: cell.screen.choose(cell.row.id)
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: if (cell.row.menu) cell.screen.openListMenu(cell, cell.row.id, cell.row.menu)
    }
}
