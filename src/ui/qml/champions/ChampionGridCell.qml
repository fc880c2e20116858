pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// One cell of the wide grid; its hover card holds the rates.
Item {
    id: cell
    property var row: ({})
    property var screen: null
    property string notOwned

    objectName: "championCell." + row.id
    implicitWidth: 88
    implicitHeight: column.implicitHeight + 8
    Accessible.role: Accessible.Button
    Accessible.name: row.name
    Accessible.selected: row.chosen
    Accessible.onPressAction: cell.screen.choose(cell.row.id)
    transform: [lift.rise]

    // The lift inside the hover card: the pointer's hover goes to an item and the items it
    // stands in, while a sibling over it takes it from the one under it.
    ChampionHoverCard {
        z: -1
        anchors.fill: parent
        row: cell.row
        winLabel: cell.screen.list.cardWin || ""
        Lift { id: lift }
    }

    // The icon with its ring and glow when chosen, the tier chip on its bottom-right corner and
    // the mastery chip on its top-left one; the name, bold when chosen; "not owned" under a
    // champion the player does not have, the whole cell dimmed.
    Column {
        id: column
        objectName: "cellLabel"
        y: 4
        width: cell.width
        spacing: 9
        opacity: cell.row.owned ? 1 : 0.45
        Item {
            objectName: "cellIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            BlurredShadow {
                objectName: "glow"
                anchors.fill: parent
                visible: !!cell.row.chosen
                color: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.45)
                blur: 11
                cornerRadius: 14.4
            }
            Icon { anchors.fill: parent; size: 72; source: cell.row.icon || "" }
            Rectangle {
                objectName: "ring"
                x: -1
                y: -1
                width: parent.width + 2
                height: parent.height + 2
                radius: 15.4
                visible: !!cell.row.chosen
                color: "transparent"
                border.width: 2
                border.color: Theme.lavender
            }
            TierChip {
                objectName: "cornerTier"
                visible: cell.row.tier !== null && cell.row.tier !== undefined
                x: parent.width - width + 6
                y: parent.height - height + 6
                tier: cell.row.tier || 0
                text: cell.row.tierText || ""
            }
            MasteryChip {
                objectName: "cornerMastery"
                visible: !!cell.row.mastery
                x: -6
                y: -6
                ground: Theme.surface
                text: cell.row.mastery || ""
            }
        }
        PlainText {
            objectName: "cellName"
            width: column.width
            horizontalAlignment: Text.AlignHCenter
            text: cell.row.name
            font.family: Theme.family
            font.pixelSize: 12
            font.weight: cell.row.chosen ? Font.Bold : Font.Normal
            elide: Text.ElideRight
        }
        PlainText {
            visible: !cell.row.owned && cell.notOwned.length > 0
            width: column.width
            horizontalAlignment: Text.AlignHCenter
            text: cell.notOwned
            font.family: Theme.family
            font.pixelSize: 11
            color: Theme.skin === "b" ? Theme.textSecondary : Theme.textTertiary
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

    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: cell.screen.choose(cell.row.id)
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: if (cell.row.menu) cell.screen.openListMenu(cell, cell.row.id, cell.row.menu)
    }
}
