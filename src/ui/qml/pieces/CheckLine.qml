pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A tick box with its label; a click asks for the other state. Where it `givesWay`, the label
// wraps between its words at its widest word's width. Placed by hand: one item to the layout that
// holds it, whose bounds follow the label's text at once.
Item {
    id: line
    property string title
    property bool checked: false
    property font font: Theme.bodyFont
    // Whether the holder gives it its wrapped width (`leastWidth`) for a row short of room.
    property bool givesWay: false
    readonly property real leastWidth: box.width + gap + widest.contentWidth
    signal toggled(bool checked)

    readonly property real gap: 6
    implicitWidth: box.width + gap + natural.implicitWidth
    implicitHeight: Math.max(box.height, label.implicitHeight)
    Layout.fillWidth: false
    Layout.maximumWidth: implicitWidth
    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.checked: checked
    Accessible.onToggleAction: line.toggled(!line.checked)

    // The label's one-line width and its widest word.
    PlainText { id: natural; visible: false; text: line.title; font: line.font }
    PlainText { id: widest; visible: false; width: 1; text: line.title; font: line.font; wrapMode: Text.WordWrap }

    Rectangle {
        id: box
        objectName: "box"
        y: (line.height - height) / 2
        width: 16
        height: 16
        radius: 4
        color: line.checked ? Theme.lavender : "transparent"
        border.width: line.checked ? 0 : 1
        border.color: Theme.textTertiary
        PlainText {
            anchors.centerIn: parent
            visible: line.checked
            text: "✓"
            font.family: Theme.family
            font.pixelSize: 12
            font.weight: Font.Bold
            color: Theme.surface
        }
    }
    PlainText {
        id: label
        objectName: "checkLabel"
        x: box.width + line.gap
        y: (line.height - height) / 2
        width: Math.max(widest.contentWidth, line.width - x)
        text: line.title
        font: line.font
        wrapMode: Text.WordWrap
    }
    TapHandler { onTapped: line.toggled(!line.checked) }
}
