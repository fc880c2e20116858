pragma ComponentBehavior: Bound
// A label, a big value and a sub line (a space when none, so every tile has three lines) on the
// card look, each on one line. The value is drawn at `valueScale` of its size (the row gives one
// scale to all its tiles); what still does not fit is cut with an ellipsis.
import QtQuick
import QtQuick.Layouts
import Tovlin

Card {
    id: root
    property string label
    property string value
    property string sub
    property real valueScale: 1
    // Its one-line texts end in an ellipsis where the tile is too narrow for them.
    readonly property bool cutAllowed: true
    // What the value needs at its full size, measured as it is drawn, and what the sub line needs.
    readonly property real valueWidth: fullValue.implicitWidth
    readonly property real subWidth: tileSub.implicitWidth

    cornerRadius: 16
    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label + " " + root.value + (root.sub.length > 0 ? " " + root.sub : "")

    PlainText {
        id: fullValue
        visible: false
        text: root.value
        renderType: Text.NativeRendering
        font: Theme.scoreFont
    }

    PlainText {
        id: tileLabel
        objectName: "tileLabel"
        text: root.label
        font: Theme.captionFont
        color: Theme.textSecondary
        elide: Text.ElideRight
        Layout.fillWidth: true
        HoverHandler { id: labelHover; enabled: tileLabel.truncated }
        HelpTip { shown: labelHover.hovered && tileLabel.truncated; text: root.label }
    }
    PlainText {
        objectName: "tileValue"
        text: root.value
        renderType: Text.NativeRendering
        // Only its size follows the scale: the face stays the score face.
        font: root.valueScale >= 1 ? Theme.scoreFont : FontWidths.scaled(Theme.scoreFont, root.valueScale)
        color: Theme.text
        elide: Text.ElideRight
        Layout.fillWidth: true
    }
    PlainText {
        id: tileSub
        objectName: "tileSub"
        text: root.sub.length > 0 ? root.sub : " "
        font: Theme.captionFont
        color: Theme.textSecondary
        elide: Text.ElideRight
        Layout.fillWidth: true
    }
}
