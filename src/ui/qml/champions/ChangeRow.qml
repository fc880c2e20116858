pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One patch change as a line: the mark and the values in its colour.
RowLayout {
    id: changeRow
    property var change: ({})
    readonly property var better: change.better
    readonly property color tone: better === true ? Theme.green : better === false ? Theme.red : Theme.textSecondary
    spacing: 6
    PlainText { text: changeRow.better === true ? "▲" : changeRow.better === false ? "▼" : "↔"; font.weight: Font.Bold; color: changeRow.tone }
    PlainText { text: changeRow.change.label; font: Theme.captionFont }
    PlainText { text: changeRow.change.before + " → " + changeRow.change.after; font: Theme.captionFont; color: changeRow.tone }
}
