import QtQuick
import QtQuick.Layouts
import Tovlin
import "../panel"

// The skill order as a grid (a build record's levels): a row per skill, a cell per level,
// the level's skill filled with its letter; the ultimate's row in lavender.
GridLayout {
    id: grid
    objectName: "skillGrid"
    property var levels: []
    property real cell: 22
    readonly property var skills: ["Q", "W", "E", "R"]

    visible: levels && levels.length > 0
    columns: (levels ? levels.length : 0) + 1
    rowSpacing: 2
    columnSpacing: 2

    Repeater {
        model: grid.visible ? grid.skills.length * grid.columns : 0
        Rectangle {
            required property int index
            readonly property int row: Math.floor(index / grid.columns)
            readonly property int level: index % grid.columns - 1
            readonly property string skill: grid.skills[row]
            readonly property bool key: level < 0
            readonly property bool taken: !key && grid.levels[level] === skill
            implicitWidth: grid.cell
            implicitHeight: grid.cell
            radius: 4
            color: key ? "transparent" : taken ? (skill === "R" ? Theme.lavender : Theme.raised) : Theme.well
            PlainText {
                anchors.centerIn: parent
                visible: parent.key || parent.taken
                text: parent.key ? parent.skill : parent.skill
                font: Theme.badgeFont
                color: parent.key ? Theme.textSecondary : parent.skill === "R" ? Theme.surface : Theme.text
            }
        }
    }
}
