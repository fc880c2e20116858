pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// Which ability to level: the points to spend with the level-up key and the skill after it,
// or the next level's skill; then the skill order card (start and max orders, the grid, the
// legend). `skills` is the game part's skills record.
ColumnLayout {
    id: column
    objectName: "skillColumn"
    property var skills: null
    property real cellSize: 18
    property int trigger: 0
    // Inside the wide build card beside the side column: the order is a plain block, no card.
    property bool sideColumn: false
    readonly property var order: skills?.order ?? null
    readonly property string points: skills?.points ?? ""
    readonly property string levelUp: skills?.levelUp ?? ""
    readonly property string levelUpText: skills?.levelUpText ?? ""
    readonly property bool leadBlock: points.length > 0 && levelUp.length > 0
    readonly property bool pastStart: skills?.lead === "levelUp" || skills?.lead === "next"

    spacing: 12

    ColumnLayout {
        objectName: "skillLead"
        visible: column.leadBlock
        spacing: 6
        NumberText {
            objectName: "skillPoints"
            text: column.points
            key: text
            font: Theme.subheadlineFont
            color: Theme.textSecondary
        }
        LevelUpKey {
            id: levelUpLine
            objectName: "skillLevelUp"
            key: column.levelUp
            parts: levelUpLine.split(column.levelUpText, column.levelUp)
            size: 26
            still: true
            Accessible.name: column.levelUpText
        }
        PlainText {
            visible: text.length > 0
            text: column.skills?.then ?? ""
            font: Theme.calloutFont
            color: Theme.textSecondary
        }
    }
    PlainText {
        objectName: "skillNext"
        visible: !column.leadBlock && text.length > 0
        text: column.skills?.next ?? ""
        font.pixelSize: 17
        font.weight: Font.DemiBold
        color: Theme.textSecondary
    }

    Card {
        titleStyle: "section"
        plain: column.sideColumn
        padding: 12
        spacing: 6
        titleGap: 6
        objectName: "skillOrderCard"
        visible: column.order !== null
        Layout.fillWidth: true
        title: column.order?.title ?? ""
        titleColor: Theme.textSecondary

        PlainText {
            visible: text.length > 0
            text: column.order?.loading ?? ""
            font.family: Theme.subheadlineFont.family
            font.pixelSize: Theme.subheadlineFont.pixelSize
            font.weight: Font.Bold
            color: Theme.textSecondary
        }
        // Before the third point: the start order large, then the max order.
        SkillStartLine {
            objectName: "skillStartLine"
            visible: !column.pastStart
            cells: column.order?.start ?? null
            label: column.order?.startLabel ?? ""
            // The title3 face, semibold, at 24.
            labelFont: Qt.font({ family: Theme.title3Font.family, pixelSize: 24, weight: Font.DemiBold })
            size: 24
        }
        Row {
            spacing: 16
            SkillOrderText {
                visible: column.pastStart
                label: column.order?.startLabel ?? ""
                keys: column.keysOf(column.order?.start ?? null)
                color: Theme.lavender
            }
            SkillOrderText {
                label: column.order?.maxLabel ?? ""
                keys: column.order?.max ?? []
                color: Theme.text
            }
        }
        LiveSkillGrid {
            id: grid
            objectName: "skillGrid"
            cells: column.order?.grid ?? null
            cellSize: column.cellSize
            Accessible.name: (column.order?.title ?? "") + ": " + column.keysOf(grid.cells).join(" › ")
        }
        Row {
            objectName: "skillLegend"
            visible: (column.order?.legend.count ?? 0) > 0
            spacing: 14
            Accessible.ignored: true
            Repeater {
                model: column.order?.legend ?? null
                Row {
                    id: entry
                    required property string key
                    required property string title
                    spacing: 5
                    Rectangle {
                        width: 11
                        height: 11
                        radius: 3
                        anchors.verticalCenter: entry.verticalCenter
                        color: entry.key === "done" ? Theme.lavenderDeep : entry.key === "now" ? Theme.accent : "transparent"
                        border.width: entry.key === "later" ? 1 : 0
                        border.color: Theme.line
                    }
                    PlainText {
                        text: entry.title
                        font.pixelSize: 13
                        color: Theme.textSecondary
                    }
                }
            }
        }
    }

    function keysOf(list) {
        const keys = []
        if (!list) return keys
        // A list's repeated keys come with "#n" after them; the skill is the part before.
        for (let i = 0; i < list.count; ++i) keys.push(String(list.get(i).key).split("#")[0])
        return keys
    }
}
