pragma ComponentBehavior: Bound
// A label, a big value and a sub line (a space when none, so every tile has three lines) on a
// card; a long label or sub line wraps.
import QtQuick
import QtQuick.Layouts
import Tovlin

Card {
    id: root
    property string label
    property string value
    property string sub
    // The smallest the value shrinks to where the tile is narrow, as a share of its size.
    property real valueLeast: 0.7

    flat: true
    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label + " " + root.value + (root.sub.length > 0 ? " " + root.sub : "")

    PlainText { text: root.label; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
    PlainText {
        text: root.value
        font: Theme.scoreFont
        color: Theme.text
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(Theme.scoreFont.pixelSize * root.valueLeast)
        Layout.fillWidth: true
    }
    PlainText { text: root.sub.length > 0 ? root.sub : " "; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
}
