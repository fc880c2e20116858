pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The skill sequence as a grid: one row per key in the order Q, W, E, R, one cell per level,
// the cell of the key taken at that level filled by its state (plan, done, now, later).
// `cells` is the grid of key records; no grid is drawn when a cell would be under 8.
Column {
    id: grid
    property KeyedListModel cells: null
    property real cellSize: 18
    readonly property int count: cells?.count ?? 0
    readonly property bool drawn: count > 0 && cellSize >= 8
    readonly property list<string> keys: ["Q", "W", "E", "R"]

    visible: drawn
    spacing: 2
    Accessible.role: Accessible.StaticText

    Repeater {
        model: grid.drawn ? grid.keys : []
        Row {
            id: keyRow
            required property string modelData
            spacing: 2
            PlainText {
                width: grid.cellSize
                height: grid.cellSize
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: keyRow.modelData
                font.family: Theme.monoFamily
                font.weight: Font.Bold
                font.pixelSize: Math.max(8, grid.cellSize * 0.55)
                color: keyRow.modelData === "R" ? Theme.lavender : Theme.textSecondary
            }
            Repeater {
                model: grid.cells
                Rectangle {
                    id: cell
                    required property var model
                    required property int index
                    // A list's repeated keys come with "#n" after them; the skill is the part before.
                    readonly property bool taken: String(model.key).split("#")[0] === keyRow.modelData
                    width: grid.cellSize
                    height: grid.cellSize
                    radius: 3
                    color: !taken ? Theme.well
                         : model.state === "now" ? Theme.accent
                         : model.state === "done" ? Theme.lavenderDeep
                         : model.state === "later" ? Theme.raised
                         : Theme.lavenderDeep
                    border.width: taken && model.state === "later" ? 1 : 0
                    border.color: Theme.textFaint
                    PlainText {
                        visible: cell.taken
                        anchors.centerIn: cell
                        text: String(cell.index + 1)
                        font.pixelSize: Math.max(7, grid.cellSize * 0.45)
                        font.weight: Font.DemiBold
                        color: cell.model.state === "now" ? Theme.surface : Theme.text
                    }
                }
            }
        }
    }
}
