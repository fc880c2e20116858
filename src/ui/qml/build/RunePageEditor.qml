pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build's rune page as the game lays it out (a runes record): the primary tree, the
// secondary tree and the stat shards, under the secondary tree when `large`, else beside it,
// its cells at their fixed sizes.
// While editable, a click swaps a rune or shard in and the tree names open tree menus; every
// edit goes through the shell. Without trees the runes show as one preview row.
Item {
    id: editor
    objectName: "runePageEditor"
    property var runes: null
    property var build: null
    property bool large: false
    property var panel: null
    readonly property bool hasTrees: (runes?.primary.rows.length ?? 0) > 0
    readonly property var edit: runes?.edit ?? null
    readonly property bool editable: edit !== null
    readonly property real gap: editor.large ? 28 : 20
    // The pointer on a rune or shard cell: its hover card then stands alone, without the page's help.
    readonly property bool overCell: pageHover.hovered && editor.cellAt(page, pageHover.point.position.x, pageHover.point.position.y)

    // Whether a shown rune or shard cell lies under the point (x, y) of `item`.
    function cellAt(item, x, y) {
        const kids = item.children
        for (let i = kids.length - 1; i >= 0; --i) {
            const c = kids[i]
            if (!c.visible || x < c.x || y < c.y || x >= c.x + c.width || y >= c.y + c.height) continue
            if (String(c.objectName).startsWith("rune.")) return true
            if (editor.cellAt(c, x - c.x, y - c.y)) return true
        }
        return false
    }

    // What the page asks at its whole size, whatever width it is given.
    implicitWidth: hasTrees ? page.implicitWidth + (sideShards.visible ? sideShards.wholeWidth - sideShards.width : 0) : preview.implicitWidth
    implicitHeight: hasTrees ? page.implicitHeight : preview.implicitHeight

    BuildPreview {
        id: preview
        visible: !editor.hasTrees
        build: editor.build ?? ({})
        starter: false
    }
    // The cells keep their sizes: where the box is narrower than the page, the page scrolls
    // sideways, so no cell is out of reach.
    Flickable {
        id: pageScroll
        objectName: "runePageScroll"
        visible: editor.hasTrees
        width: editor.width
        height: page.implicitHeight
        contentWidth: page.implicitWidth
        contentHeight: page.implicitHeight
        flickableDirection: Flickable.HorizontalFlick
        interactive: contentWidth > width + 0.5
        boundsBehavior: Flickable.StopAtBounds
        clip: interactive
        Row {
            id: page
            objectName: "runePageTrees"
            spacing: editor.gap
            HoverHandler { id: pageHover }
            HelpTip {
                shown: pageHover.hovered && editor.editable && !editor.overCell && !primaryTree.titleBusy && !secondaryTree.titleBusy
                text: editor.edit?.help ?? ""
            }

            RuneTreeColumn {
                id: primaryTree
                tree: editor.hasTrees ? editor.runes.primary : null
                trees: editor.edit?.primaryTrees ?? null
                primary: true
                editable: editor.editable
                firstSize: editor.large ? 52 : 40
                size: editor.large ? 42 : 32
                treeHelp: editor.edit?.treeHelp ?? ""
                panel: editor.panel
            }
            Column {
                id: secondaryColumn
                spacing: 12
                RuneTreeColumn {
                    id: secondaryTree
                    tree: editor.hasTrees ? editor.runes.secondary : null
                    trees: editor.edit?.secondaryTrees ?? null
                    primary: false
                    editable: editor.editable
                    firstSize: editor.large ? 36 : 28
                    size: editor.large ? 36 : 28
                    treeHelp: editor.edit?.treeHelp ?? ""
                    panel: editor.panel
                }
                StatShardsColumn {
                    visible: editor.large
                    title: editor.runes?.shardsTitle ?? ""
                    rows: editor.hasTrees ? editor.runes.shards : []
                    editable: editor.editable
                    size: 24
                    panel: editor.panel
                }
            }
            StatShardsColumn {
                id: sideShards
                visible: !editor.large
                // Its title wraps before the page would have to scroll for it.
                room: editor.width - primaryTree.width - secondaryColumn.width - 2 * page.spacing
                title: editor.runes?.shardsTitle ?? ""
                rows: editor.hasTrees ? editor.runes.shards : []
                editable: editor.editable
                size: 20
                panel: editor.panel
            }
        }
    }
}
