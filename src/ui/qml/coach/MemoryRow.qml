pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// One earlier overview: its day, its focus with the challenge's outcome, and how its focus
// pattern changed in the overview after it. The day stands on the first line's baseline.
Item {
    id: memoryRow
    objectName: "memoryRow"
    property var row: null
    implicitHeight: Math.max(memoryDay.y + memoryDay.implicitHeight, lines.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: row ? [row.day, row.focus + " · " + row.outcome].concat(
        row.change ? [row.change.title + "  " + row.change.then + " → " + row.change.now] : []).join(", ") : ""

    Text {
        id: memoryDay
        width: 52
        // On the first line's baseline.
        y: focusLine.y + focusLine.baselineOffset - baselineOffset
        text: memoryRow.row ? memoryRow.row.day : ""
        textFormat: Text.PlainText
        font.family: Theme.family
        font.pixelSize: 12
        color: Theme.textTertiary
        elide: Text.ElideRight
    }
    Column {
        id: lines
        x: 60
        width: Math.max(0, memoryRow.width - x)
        spacing: 2
        // One text: the area in 14 semibold, then " · " and the outcome in 12; the pieces are
        // escaped, only the area's look is markup.
        MarkupText {
            id: focusLine
            objectName: "memoryFocus"
            width: lines.width
            textFormat: Text.RichText
            font.family: Theme.family
            font.pixelSize: 12
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            text: memoryRow.row ? "<span style=\"font-size:14px; font-weight:600\">" + Markup.escaped(memoryRow.row.focus)
                                  + "</span> · " + Markup.escaped(memoryRow.row.outcome) : ""
        }
        ChangeLine {
            visible: !!(memoryRow.row && memoryRow.row.change)
            width: lines.width
            change: memoryRow.row ? memoryRow.row.change || null : null
            tone: Theme.textSecondary
        }
    }
}
