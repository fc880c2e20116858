pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The ban list (a list record): the champions as icons in ban order, the first three badged
// and the spares dimmed, each with a remove button on hover and a context menu; the warning of
// a banned champion on a pick list, the search field and the hint.
ColumnLayout {
    id: editorItem
    property var record: null
    property var panel: null
    readonly property var editor: record?.editor ?? null
    readonly property int count: record?.rows?.count ?? 0
    // The champion under the pointer; a cell's leave clears only its own.
    property var hovered: null

    spacing: 6

    function edit(fields) {
        return panel ? panel.run("list", fields) : "not offered"
    }
    function removeText(index) {
        const removes = editor?.removes
        return removes && index >= 0 && index < removes.length ? removes[index] || "" : ""
    }
    function moveText() {
        const moves = editor?.moves
        return moves && moves.count > 0 ? moves.get(0).title : ""
    }
    // A cell's named actions: the menu's entries that have a text.
    function actionNames(removeText) {
        const names = []
        for (const name of [moveText(), removeText])
            if (name.length > 0) names.push(name)
        return names
    }

    // The last cell of the grid's row that `cell` stands in.
    function lastOfRow(cell) {
        let last = cell
        for (let i = 0; i < banGrid.children.length; ++i) {
            const other = banGrid.children[i]
            if (other.visible && other.objectName.startsWith("ban.") && other.y === cell.y && other.x > last.x) last = other
        }
        return last
    }

    Flow {
        id: banGrid
        objectName: "banGrid"
        visible: editorItem.count > 0
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: editorItem.record?.rows ?? null
            delegate: Item {
                id: cell
                required property var model
                required property int index
                readonly property bool spare: index >= 3
                readonly property string removeText: editorItem.removeText(index)
                objectName: "ban." + model.id
                width: 48
                height: 48
                // The reader sees the cell through its actions piece below.
                Accessible.ignored: true

                Icon {
                    id: banIcon
                    objectName: "banIcon"
                    anchors.centerIn: parent
                    size: 44
                    source: cell.model.icon || ""
                    opacity: cell.spare ? 0.55 : 1
                }
                Rectangle {
                    objectName: "banBadge"
                    visible: !cell.spare
                    width: 15
                    height: 15
                    radius: 7.5
                    // On the icon's corner, not the cell's.
                    anchors.right: banIcon.right
                    anchors.bottom: banIcon.bottom
                    color: Theme.lavender
                    PlainText {
                        objectName: "banBadgeDigit"
                        anchors.centerIn: parent
                        text: String(cell.index + 1)
                        font.family: Theme.family
                        font.pixelSize: Theme.subheadlineFont.pixelSize
                        font.weight: Font.Bold
                        color: Theme.surface
                    }
                }
                RemoveButton {
                    objectName: "banRemove"
                    visible: editorItem.hovered === cell.model.id
                    anchors.right: banIcon.right
                    anchors.top: banIcon.top
                    help: cell.removeText
                    onActivated: editorItem.edit({ key: "remove", champion: cell.model.id })
                }
                HoverHandler {
                    id: hover
                    onHoveredChanged: {
                        if (hovered) editorItem.hovered = cell.model.id
                        else if (editorItem.hovered === cell.model.id) editorItem.hovered = null
                    }
                }
                // In the free room after the cell's row, where it fits there; else over the grid,
                // on the section's title: the other cells and the search field under the grid are
                // all controls.
                HelpTip {
                    objectName: "banCellTip"
                    readonly property Item rowLast: hover.hovered ? editorItem.lastOfRow(cell) : null
                    readonly property real room: rowLast ? banGrid.width - rowLast.x - rowLast.width - 6 : 0
                    shown: hover.hovered
                    place: !tip || tip.implicitWidth <= room ? "after" : "above"
                    beside: rowLast
                    band: place === "above" ? banGrid : null
                    text: cell.model.help || cell.model.name
                }
                // The cell for the screen reader, with the menu's two entries as named actions
                // ("Move to front" also on the first cell, where it changes nothing).
                AccessibleActions {
                    objectName: "banActions"
                    anchors.fill: parent
                    label: cell.spare ? cell.model.name : (cell.index + 1) + ". " + cell.model.name
                    description: cell.spare ? editorItem.record?.spare ?? "" : ""
                    names: editorItem.actionNames(cell.removeText)
                    Accessible.role: Accessible.Button
                    onTriggered: (name) => {
                        if (name === cell.removeText) editorItem.edit({ key: "remove", champion: cell.model.id })
                        else if (cell.index > 0) editorItem.edit({ key: "move", champion: cell.model.id, value: "first" })
                    }
                }
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: menu.popup()
                }
                // The panel shown again: an open menu goes.
                Connections {
                    target: editorItem.panel
                    ignoreUnknownSignals: true
                    function onFreshened() { menu.close() }
                }
                PopoverMenu {
                    id: menu
                    objectName: "banMenu"
                    PanelMenuItem {
                        objectName: "moveFirst"
                        text: editorItem.moveText()
                        enabled: cell.index > 0
                        onTriggered: editorItem.edit({ key: "move", champion: cell.model.id, value: "first" })
                    }
                    PanelMenuItem {
                        objectName: "remove"
                        text: cell.removeText
                        onTriggered: editorItem.edit({ key: "remove", champion: cell.model.id })
                    }
                }
            }
        }
    }
    Note {
        objectName: "banListEmpty"
        visible: editorItem.count === 0 && text.length > 0
        text: editorItem.count === 0 ? editorItem.record?.empty || "" : ""
    }
    Note {
        objectName: "banNotice"
        text: editorItem.record?.notice || ""
    }
    ChampionSearch {
        Layout.fillWidth: true
        editor: editorItem.editor
        panel: editorItem.panel
    }
    Note {
        objectName: "banListHint"
        text: editorItem.record?.note || ""
    }
}
