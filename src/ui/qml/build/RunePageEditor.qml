pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build's rune page as the game lays it out (a runes record): the primary tree, the
// secondary tree and the stat shards, under the secondary tree when `large`, else beside it;
// beside it in a narrower width than the page asks, its cells shrink to fit that width.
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
    // Each column of the page as its widest row (cells scaled by `fit`, gaps fixed) and its
    // title, which does not shrink.
    readonly property var columnsOf: {
        if (!hasTrees) return []
        const widest = (rows, first, rest, title) => {
            let best = { cells: 0, gaps: 0, title: Math.ceil(title) }
            for (let r = 0; r < rows.length; ++r) {
                const n = rows[r].count
                const cells = n * (r === 0 ? first : rest)
                const gaps = Math.max(0, n - 1) * 8
                if (cells + gaps > best.cells + best.gaps) best = { cells: cells, gaps: gaps, title: best.title }
            }
            return best
        }
        return [widest(runes.primary.rows, large ? 52 : 40, large ? 42 : 32, primaryTitle.advanceWidth),
                widest(runes.secondary.rows, large ? 36 : 28, large ? 36 : 28, secondaryTitle.advanceWidth),
                widest(runes.shards, large ? 24 : 20, large ? 24 : 20, shardsTitle.advanceWidth)]
    }
    function columnWidth(c, k) { return Math.max(c.title, c.cells * k + c.gaps) }
    // The page's width with its cells at `k` of their size.
    function pageWidth(k) {
        const c = columnsOf
        if (c.length < 3) return 0
        if (large) return columnWidth(c[0], k) + gap * k + Math.max(columnWidth(c[1], k), columnWidth(c[2], k))
        return columnWidth(c[0], k) + columnWidth(c[1], k) + columnWidth(c[2], k) + 2 * gap * k
    }
    // The share of the cells' sizes that fits the given width (whole while it fits).
    readonly property real fit: {
        if (!hasTrees || width <= 0 || pageWidth(1) <= width) return 1
        let low = 0.6
        let high = 1
        for (let i = 0; i < 16; ++i) {
            const mid = (low + high) / 2
            if (pageWidth(mid) <= width - 1) low = mid
            else high = mid
        }
        return low
    }

    // What the page asks at its whole size, whatever width it is given.
    implicitWidth: hasTrees ? pageWidth(1) : preview.implicitWidth
    implicitHeight: hasTrees ? page.implicitHeight : preview.implicitHeight

    // The columns' titles, as their columns set them.
    TextMetrics { id: primaryTitle; text: editor.runes?.primary.name ?? ""; font.family: Theme.family; font.pixelSize: 12; font.weight: Font.Bold }
    TextMetrics { id: secondaryTitle; text: editor.runes?.secondary.name ?? ""; font.family: Theme.family; font.pixelSize: 12; font.weight: Font.Bold }
    TextMetrics { id: shardsTitle; text: editor.runes?.shardsTitle ?? ""; font.family: Theme.family; font.pixelSize: 12; font.weight: Font.Bold }

    BuildPreview {
        id: preview
        visible: !editor.hasTrees
        build: editor.build ?? ({})
        starter: false
    }
    Row {
        id: page
        objectName: "runePageTrees"
        visible: editor.hasTrees
        spacing: editor.gap * editor.fit
        HoverHandler { id: pageHover }
        HelpTip {
            shown: pageHover.hovered && editor.editable && !primaryTree.titleBusy && !secondaryTree.titleBusy
            text: editor.edit?.help ?? ""
        }

        RuneTreeColumn {
            id: primaryTree
            tree: editor.hasTrees ? editor.runes.primary : null
            trees: editor.edit?.primaryTrees ?? null
            primary: true
            editable: editor.editable
            firstSize: (editor.large ? 52 : 40) * editor.fit
            size: (editor.large ? 42 : 32) * editor.fit
            treeHelp: editor.edit?.treeHelp ?? ""
            panel: editor.panel
        }
        Column {
            spacing: 12
            RuneTreeColumn {
                id: secondaryTree
                tree: editor.hasTrees ? editor.runes.secondary : null
                trees: editor.edit?.secondaryTrees ?? null
                primary: false
                editable: editor.editable
                firstSize: (editor.large ? 36 : 28) * editor.fit
                size: (editor.large ? 36 : 28) * editor.fit
                treeHelp: editor.edit?.treeHelp ?? ""
                panel: editor.panel
            }
            StatShardsColumn {
                visible: editor.large
                title: editor.runes?.shardsTitle ?? ""
                rows: editor.hasTrees ? editor.runes.shards : []
                editable: editor.editable
                size: 24 * editor.fit
                panel: editor.panel
            }
        }
        StatShardsColumn {
            visible: !editor.large
            title: editor.runes?.shardsTitle ?? ""
            rows: editor.hasTrees ? editor.runes.shards : []
            editable: editor.editable
            size: 20 * editor.fit
            panel: editor.panel
        }
    }
}
