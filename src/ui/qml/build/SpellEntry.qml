pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A summoner spell of a build's spells list, as a Repeater's row: its entry with its key, "D"
// for the first spell and "F" for the second.
DescribedEntry {
    required property var model
    required property int index
    item: model
    key: index === 0 ? "D" : "F"
}
