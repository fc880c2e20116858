pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A build's skill order (a build record): the start line in lavender, the max order, and while
// the room allows (`grid`) the grid of the whole order, the abilities' icons at its rows' heads.
ColumnLayout {
    id: rows
    objectName: "skillOrderRows"
    property var build: null
    property bool grid: true
    // The champion's abilities by key ("Q", "W", "E", "R"), each an item record.
    property var abilities: ({})
    // The width the grid may take (the rows' own width follows their content).
    property real room: 0

    spacing: 6

    SkillOrderText {
        objectName: "skillStartLine"
        label: Texts.label("build.start")
        keys: rows.build?.skillStart ?? []
        color: Theme.lavender
    }
    SkillOrderText {
        objectName: "skillMaxLine"
        label: Texts.label("build.max")
        keys: rows.build?.skillMax ?? []
        color: Theme.text
    }
    SkillOrderGrid {
        visible: rows.grid && count > 0
        levels: rows.build?.levels ?? []
        // 22, or less where the order would not fit the width.
        cell: Math.max(8, Math.min(22, Math.floor((rows.room - 24 - 2 * count) / Math.max(1, count))))
        title: Texts.label("build.skillOrder")
        abilities: rows.abilities
    }
}
