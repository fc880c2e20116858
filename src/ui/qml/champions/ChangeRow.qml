import QtQuick
import QtQuick.Layouts
import Tovlin

// One patch change as a line: the mark and the values in its colour.
RowLayout {
    property var change: ({})
    readonly property var better: change.better
    readonly property color tone: better === true ? Theme.green : better === false ? Theme.red : Theme.textSecondary
    spacing: 6
    PlainText { text: parent.better === true ? "▲" : parent.better === false ? "▼" : "↔"; font.weight: Font.Bold; color: parent.tone }
    PlainText { text: parent.change.label || ""; font: Theme.captionFont }
    PlainText { text: (parent.change.before || "") + " → " + (parent.change.after || ""); font: Theme.captionFont; color: parent.tone }
}
