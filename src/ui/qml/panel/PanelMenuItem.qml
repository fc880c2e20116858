pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// An entry of a row's context menu, its text plain; as wide as its text asks (the menu takes
// the widest), wrapped where the window is narrower.
MenuItem {
    id: entry
    contentItem: PlainText {
        text: entry.text
        font: Theme.bodyFont
        color: entry.enabled ? Theme.text : Theme.textFaint
        leftPadding: 4
        wrapMode: Text.Wrap
    }
    background: Rectangle {
        implicitHeight: 28
        radius: 4
        color: entry.highlighted && entry.enabled ? Theme.selected : "transparent"
    }
}
