pragma ComponentBehavior: Bound
// The filled call-to-action button: as wide as offered, at least 36 high, orange fill dimmed
// while pressed, a slight shrink on press (none with reduced motion).
import QtQuick
import QtQuick.Templates as T
import Tovlin

T.Button {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + 24)
    implicitHeight: Math.max(36, implicitContentHeight + 12)
    font.pixelSize: 15
    font.weight: Font.Black
    scale: PressFeedback.scale(pressed, Theme.reduced)
    Behavior on scale {
        NumberAnimation { duration: PressFeedback.duration(Theme.reduced); easing.type: Theme.reduced ? Easing.InOutQuad : Easing.OutQuad }
    }

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.surface
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 8
        color: Theme.accent
        opacity: control.pressed ? 0.8 : 1
    }
}
