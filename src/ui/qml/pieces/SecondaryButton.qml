pragma ComponentBehavior: Bound
// The outlined button beside the primary one: as wide as offered, at least 34 high, a line
// outline, dimmed while pressed, the same press shrink.
import QtQuick
import QtQuick.Templates as T
import Tovlin

T.Button {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + 24)
    implicitHeight: Math.max(34, implicitContentHeight + 12)
    font: Theme.bodyFont
    opacity: pressed ? 0.7 : 1
    scale: PressFeedback.scale(pressed, Theme.reduced)
    Behavior on scale {
        NumberAnimation { duration: PressFeedback.duration(Theme.reduced); easing.type: Theme.reduced ? Easing.InOutQuad : Easing.OutQuad }
    }

    contentItem: Text {
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
    background: Rectangle {
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: Theme.line
    }
}
