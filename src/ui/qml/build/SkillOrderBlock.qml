pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build's skill order: its start and max lines and the grid of the whole order at the
// columns' cell size (while the build has a max order), then the combos and tips side by side.
ColumnLayout {
    id: block
    objectName: "skillOrderBlock"
    // The build step (untyped: as a type it would need this one loaded first).
    required property var step
    readonly property var page: step.page
    readonly property var panel: step.panel
    readonly property var build: page.build ?? null
    readonly property list<string> skillStart: build?.skillStart ?? []
    readonly property list<string> skillMax: build?.skillMax ?? []
    readonly property list<string> levels: build?.levels ?? []
    readonly property bool hasMax: skillMax.length > 0
    readonly property var combos: page.combos ?? null
    // The card around the block: the tips' popover stays inside it.
    property Item card: null

    spacing: 12

    BuildSection {
        objectName: "skillOrderSection"
        visible: block.hasMax
        Layout.fillWidth: true
        title: Texts.label("build.skillOrder")
        RowLayout {
            spacing: 16
            SkillOrderText {
                labelFont: Theme.subheadlineFont
                label: Texts.label("build.start")
                keys: block.skillStart
                color: Theme.lavender
            }
            SkillOrderText {
                labelFont: Theme.subheadlineFont
                label: Texts.label("build.max")
                keys: block.skillMax
                color: Theme.text
            }
        }
        SkillOrderGrid {
            objectName: "skillGrid"
            visible: block.levels.length > 0
            levels: block.levels
            taken: 0
            next: false
            // The columns' cell size, smaller where the key column and the gaps would not fit.
            cell: {
                const n = Math.max(1, block.levels.length)
                const fits = Math.floor((block.width - 16 - 2 * n) / n)
                return Math.max(8, Math.min(block.step.widths.cells, fits))
            }
            title: Texts.label("build.skillOrder")
        }
    }
    RowLayout {
        objectName: "comboTipsRow"
        Layout.fillWidth: true
        spacing: 12
        // The combos keep their width; the tips wrap in the rest.
        CombosBlock {
            visible: block.combos !== null && BuildLayout.combosShown(block.step.roomLevel, block.step.widthClass)
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignTop
            combos: block.combos
            panel: block.panel
        }
        TipsBlock {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            tips: block.page.tips ?? null
            panel: block.panel
            compact: BuildLayout.tipsCompact(block.step.roomLevel)
            popoverBounds: block.card
        }
    }
}
