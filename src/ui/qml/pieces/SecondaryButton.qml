pragma ComponentBehavior: Bound
// The outlined button beside the primary one: as wide as offered, at least 34 high, a line
// outline, dimmed while pressed, the same press shrink.
import QtQuick
import Tovlin

PressButton {
    id: control

    implicitHeight: Math.max(34, control.implicitContentHeight + 12)
    font: Theme.bodyFont
    opacity: control.pressed ? 0.7 : 1
    textColor: Theme.text

    background: Rectangle {
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: Theme.line
    }
}
