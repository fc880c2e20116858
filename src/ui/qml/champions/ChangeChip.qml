pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// One patch change in an outlined chip: ▲ better in green, ▼ worse in red, ↔ otherwise.
OutlinedChip {
    property var change: ({})
    readonly property var better: change.better
    text: (better === true ? "▲" : better === false ? "▼" : "↔") + " " + change.label + " " + change.before + " → " + change.after
    textColor: better === true ? Theme.green : better === false ? Theme.red : Theme.textSecondary
}
