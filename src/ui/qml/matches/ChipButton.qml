pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A small text chip that can be chosen: filled while `on`, dimmed while disabled.
Rectangle {
    id: chip
    property string text
    property bool on: false
    signal clicked()

    implicitWidth: label.implicitWidth + 20
    implicitHeight: 28
    radius: 14
    color: on ? Theme.lavenderDeep : (hover.hovered ? Theme.raised : Theme.well)
    border.color: on ? Theme.lavender : Theme.line
    border.width: 1
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: on
    Accessible.onPressAction: if (chip.enabled) chip.clicked()

    PlainText {
        id: label
        anchors.centerIn: parent
        text: chip.text
        font: Theme.captionFont
        color: chip.on ? Theme.text : Theme.textSecondary
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: if (chip.enabled) chip.clicked() }
}
