pragma ComponentBehavior: Bound
import QtQml.Models
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Tovlin

// One rune tree of the page (a tree record): its name (a menu of the other trees while the page
// is editable), then its rows of cells, the first at `firstSize`, the rest at `size`; behind
// them the path through the chosen runes, row by row.
Item {
    id: column
    property var tree: null
    property KeyedListModel trees: null
    property bool primary: true
    property bool editable: false
    property real firstSize: 40
    property real size: 32
    property string treeHelp
    property var panel: null
    readonly property var rows: tree?.rows ?? []
    readonly property real rowsTop: title.implicitHeight + 8
    // The title's own help or its menu is up: the page's help gives way.
    readonly property bool titleBusy: titleHover.hovered || menu.visible

    objectName: primary ? "primaryTree" : "secondaryTree"
    implicitWidth: Math.max(title.implicitWidth, rowStack.implicitWidth)
    implicitHeight: rowsTop + rowStack.implicitHeight

    function sizeOf(row) { return row === 0 ? firstSize : size }
    // The centres of the chosen cells, from the rows' fixed sizes and spacings.
    function pathPoints() {
        const cells = []
        let top = rowsTop
        for (let r = 0; r < rows.length; ++r) {
            const s = sizeOf(r)
            const row = rows[r]
            for (let i = 0; i < row.count; ++i)
                if (row.get(i).on) cells.push({ row: r, x: i * (s + 8), y: top, width: s, height: s })
            top += s + 8
        }
        return BuildLayout.runePath(cells).map((p) => Qt.point(p.x, p.y))
    }

    Shape {
        objectName: "runePath"
        anchors.fill: parent
        ShapePath {
            strokeColor: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.55)
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathPolyline { path: column.pathPoints() }
        }
    }
    PlainText {
        id: title
        text: column.tree?.name ?? ""
        font.family: Theme.subheadlineFont.family
        font.pixelSize: Theme.subheadlineFont.pixelSize
        font.weight: Font.Bold
        color: Theme.textSecondary
        HoverHandler { id: titleHover; enabled: column.editable; cursorShape: Qt.PointingHandCursor }
        HelpTip { shown: titleHover.hovered && column.editable && !menu.visible; text: column.treeHelp }
        TapHandler { enabled: column.editable; onTapped: menu.toggle() }
        PopoverMenu {
            id: menu
            fromParent: true
            objectName: column.primary ? "primaryTreeMenu" : "secondaryTreeMenu"
            y: title.height
            // Made and put into the menu by hand: a repeater's items, remade while the menu is
            // closed, are stacked against items the menu no longer holds.
            Instantiator {
                model: column.editable ? column.trees : null
                onObjectAdded: (index, object) => menu.insertItem(index, object)
                onObjectRemoved: (index, object) => menu.removeItem(object)
                PlainMenuItem {
                    id: treeItem
                    required property string key
                    required property string title
                    text: treeItem.title
                    onTriggered: if (column.panel) column.panel.run("runes", { key: column.primary ? "primary" : "secondary", rune: Number(treeItem.key) })
                }
            }
        }
    }
    Column {
        id: rowStack
        y: column.rowsTop
        spacing: 8
        Repeater {
            model: column.rows.length
            Row {
                id: treeRow
                required property int index
                readonly property KeyedListModel cells: column.rows[index]
                spacing: 8
                Repeater {
                    model: treeRow.cells
                    RuneCell {
                        id: treeCell
                        required property var model
                        rune: model
                        size: column.sizeOf(treeRow.index)
                        lit: model.on || model.open
                        editable: column.editable
                        onChosen: if (column.panel) column.panel.run("runes", { key: "pick", rune: treeCell.model.id })
                    }
                }
            }
        }
    }
}
