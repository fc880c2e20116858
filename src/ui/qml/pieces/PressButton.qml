pragma ComponentBehavior: Bound
// What the button looks share: as wide as offered, its text on one line (cut short at the end,
// centred, in `textColor`) and a slight shrink on press (none with reduced motion). The looks
// give the height and the ground.
import QtQuick
import QtQuick.Templates as T
import Tovlin

T.Button {
    id: control
    property color textColor: Theme.text

    implicitWidth: Math.max(control.implicitBackgroundWidth, control.implicitContentWidth + 24)
    scale: PressFeedback.scale(control.pressed, Theme.reduced)
    Behavior on scale {
        NumberAnimation { duration: PressFeedback.duration(Theme.reduced); easing.type: Theme.reduced ? Easing.InOutQuad : Easing.OutQuad }
    }

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
