import QtQuick
import QtQuick.Layouts
import Tovlin

// Which ability to level: the points to spend with the level-up key and the skill after it,
// or the next level's skill; then the skill order card (start and max orders, the grid, the
// legend). `skills` is the game part's skills record.
ColumnLayout {
    id: column
    objectName: "skillColumn"
    property var skills: ({})
    property real cellSize: 18
    property int trigger: 0
    readonly property var order: skills.order || null
    readonly property bool leadBlock: !!skills.points && !!skills.levelUp
    readonly property bool pastStart: skills.lead === "levelUp" || skills.lead === "next"

    spacing: 12

    ColumnLayout {
        objectName: "skillLead"
        visible: column.leadBlock
        spacing: 6
        NumberText {
            objectName: "skillPoints"
            text: column.skills.points || ""
            key: text
            font.pixelSize: 15
            color: Theme.textSecondary
        }
        LevelUpKey {
            id: levelUpLine
            objectName: "skillLevelUp"
            key: column.skills.levelUp || ""
            parts: levelUpLine.split(column.skills.levelUpText || "", column.skills.levelUp || "")
            size: 26
            still: true
            Accessible.name: column.skills.levelUpText || ""
        }
        PlainText {
            visible: text.length > 0
            text: column.skills.then || ""
            font: Theme.bodyFont
            color: Theme.textSecondary
        }
    }
    PlainText {
        objectName: "skillNext"
        visible: !column.leadBlock && text.length > 0
        text: column.skills.next || ""
        font.pixelSize: 17
        font.weight: Font.DemiBold
        color: Theme.textSecondary
    }

    Card {
        titleStyle: "section"
        padding: 12
        spacing: 6
        titleGap: 6
        objectName: "skillOrderCard"
        visible: !!column.order
        Layout.fillWidth: true
        title: column.order ? column.order.title : ""
        titleColor: Theme.textSecondary

        PlainText {
            visible: !!column.order && !!column.order.loading
            text: column.order && column.order.loading ? column.order.loading : ""
            font.pixelSize: 15
            font.weight: Font.Bold
            color: Theme.textSecondary
        }
        // Before the third point: the start keys large, then the max order.
        Row {
            objectName: "skillStartLine"
            visible: !column.pastStart
            spacing: 8
            Repeater {
                model: column.order ? column.order.start : null
                PlainText {
                    required property var model
                    text: String(model.key).split("#")[0]
                    font.family: Theme.monoFamily
                    font.pixelSize: 24
                    font.weight: Font.DemiBold
                    color: model.state === "done" ? Theme.textSecondary : Theme.lavender
                }
            }
        }
        Row {
            spacing: 16
            SkillOrderText {
                visible: column.pastStart
                label: column.order ? column.order.startLabel : ""
                keys: keysOf(column.order ? column.order.start : null)
                color: Theme.lavender
            }
            SkillOrderText {
                label: column.order ? column.order.maxLabel : ""
                keys: column.order ? column.order.max : []
                color: Theme.text
            }
        }
        LiveSkillGrid {
            objectName: "skillGrid"
            cells: column.order ? column.order.grid : null
            cellSize: column.cellSize
            Accessible.name: (column.order ? column.order.title : "") + ": " + keysOf(cells).join(" › ")
        }
        Row {
            objectName: "skillLegend"
            visible: !!column.order && !!column.order.legend && column.order.legend.count > 0
            spacing: 14
            Accessible.ignored: true
            Repeater {
                model: column.order ? column.order.legend : null
                Row {
                    required property var model
                    spacing: 5
                    Rectangle {
                        width: 11
                        height: 11
                        radius: 3
                        anchors.verticalCenter: parent.verticalCenter
                        color: parent.model.key === "done" ? Theme.lavenderDeep : parent.model.key === "now" ? Theme.accent : "transparent"
                        border.width: parent.model.key === "later" ? 1 : 0
                        border.color: Theme.line
                    }
                    PlainText {
                        text: parent.model.title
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
