pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build's rune page as the game lays it out (a runes record): the primary tree, the
// secondary tree and the stat shards, under the secondary tree when `large`, else beside it.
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

    implicitWidth: hasTrees ? page.implicitWidth : preview.implicitWidth
    implicitHeight: hasTrees ? page.implicitHeight : preview.implicitHeight

    BuildPreview {
        id: preview
        visible: !editor.hasTrees
        build: editor.build ?? ({})
        starter: false
    }
    Row {
        id: page
        visible: editor.hasTrees
        spacing: editor.large ? 28 : 20
        HoverHandler { id: pageHover }
        HelpTip { shown: pageHover.hovered && editor.editable; text: editor.edit?.help ?? "" }

        RuneTreeColumn {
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
            spacing: 12
            RuneTreeColumn {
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
            visible: !editor.large
            title: editor.runes?.shardsTitle ?? ""
            rows: editor.hasTrees ? editor.runes.shards : []
            editable: editor.editable
            size: 20
            panel: editor.panel
        }
    }
}
