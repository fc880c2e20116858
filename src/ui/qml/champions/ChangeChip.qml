pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// One patch change in an outlined chip; only its bold marker is coloured: ▲ better in green,
// ▼ worse in red, ↔ otherwise in the chip's own colour.
OutlinedChip {
    id: chip
    property var change: ({})
    maxWidth: 280
    readonly property var better: change.better
    text: " " + change.label + " " + change.before + " → " + change.after
    marker: better === true ? "▲" : better === false ? "▼" : "↔"
    markerColor: better === true ? Theme.green : better === false ? Theme.red : chip.textColor
}
