import QtQuick
import QtQuick.Layouts
import Tovlin

// The build's skill order: its start and max lines and the grid of the whole order at the
// columns' cell size (while the build has a max order), then the combos and tips side by side.
ColumnLayout {
    id: block
    objectName: "skillOrderBlock"
    property var step: null
    readonly property var page: step ? step.page : ({})
    readonly property var panel: step ? step.panel : null
    readonly property var build: page.build || ({})
    readonly property bool hasMax: !!build.skillMax && build.skillMax.length > 0

    spacing: 12

    BuildSection {
        objectName: "skillOrderSection"
        visible: block.hasMax
        Layout.fillWidth: true
        title: Texts.label("build.skillOrder")
        RowLayout {
            spacing: 16
            SkillOrderText {
                label: Texts.label("build.start")
                keys: block.build.skillStart || []
                color: Theme.lavender
            }
            SkillOrderText {
                label: Texts.label("build.max")
                keys: block.build.skillMax || []
                color: Theme.text
            }
        }
        SkillOrderGrid {
            objectName: "skillGrid"
            visible: !!block.build.levels && block.build.levels.length > 0
            levels: block.build.levels || []
            taken: 0
            next: false
            // The columns' cell size, smaller where the key column and the gaps would not fit.
            cell: {
                const n = Math.max(1, levels.length)
                const fits = Math.floor((block.width - 16 - 2 * n) / n)
                return Math.max(8, Math.min(block.step ? block.step.widths.cells : 24, fits))
            }
            title: Texts.label("build.skillOrder")
        }
    }
    RowLayout {
        objectName: "comboTipsRow"
        Layout.fillWidth: true
        spacing: 12
        CombosBlock {
            visible: !!block.page.combos && !!block.step && BuildLayout.combosShown(block.step.roomLevel, block.step.widthClass)
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            combos: block.page.combos || null
            panel: block.panel
        }
        TipsBlock {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            tips: block.page.tips || null
            panel: block.panel
            compact: !!block.step && BuildLayout.tipsCompact(block.step.roomLevel)
        }
    }
}
