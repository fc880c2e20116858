pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The stat shards of the page: the title, then the three shard rows; a shard is lit only while
// chosen, and an editable one sets its row's shard.
Column {
    id: column
    objectName: "statShards"
    property string title
    property var rows: []
    property bool editable: false
    property real size: 20
    property var panel: null
    // The width the column may take; where its title is wider than that, the title wraps (never
    // narrower than the shard rows).
    property real room: Infinity
    // The column's width with its title on one line.
    readonly property real wholeWidth: Math.max(rowsWidth, titleOneLine)
    readonly property real titleOneLine: Math.ceil(titleWhole.advanceWidth) + 1
    readonly property real rowsWidth: 3 * size + 2 * 8

    spacing: 6
    Accessible.role: Accessible.Grouping
    Accessible.name: title

    TextMetrics { id: titleWhole; font: titleText.font; text: titleText.text }
    PlainText {
        id: titleText
        objectName: "statShardsTitle"
        text: column.title
        readonly property bool cramped: column.room < column.titleOneLine
        width: cramped ? Math.max(column.rowsWidth, Math.floor(column.room)) : column.titleOneLine
        wrapMode: cramped ? Text.Wrap : Text.NoWrap
        font.family: Theme.subheadlineFont.family
        font.pixelSize: Theme.subheadlineFont.pixelSize
        font.weight: Font.Bold
        color: Theme.textSecondary
    }
    Repeater {
        model: column.rows.length
        Row {
            id: shardRow
            required property int index
            spacing: 8
            Repeater {
                model: column.rows[shardRow.index]
                RuneCell {
                    id: shard
                    required property var model
                    rune: model
                    size: column.size
                    lit: model.on
                    editable: column.editable
                    onChosen: if (column.panel) column.panel.run("runes", { key: "shard", rune: shard.model.id, row: shardRow.index })
                    HoverHandler { id: shardHover }
                    HelpTip { shown: shardHover.hovered; text: shard.rune?.name ?? "" }
                }
            }
        }
    }
}
