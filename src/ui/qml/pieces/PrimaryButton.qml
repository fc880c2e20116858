pragma ComponentBehavior: Bound
// The filled call-to-action button: as wide as offered, at least 36 high, orange fill dimmed
// while pressed, a slight shrink on press (none with reduced motion); faded while disabled.
import QtQuick
import Tovlin

PressButton {
    id: control

    implicitHeight: Math.max(36, control.implicitContentHeight + 12)
    font.pixelSize: 15
    font.weight: Font.Black
    textColor: Theme.surface
    opacity: control.enabled ? 1 : 0.45

    background: Rectangle {
        radius: 8
        color: Theme.accent
        opacity: control.pressed ? 0.8 : 1
    }
}
