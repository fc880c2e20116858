pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A capsule outline around one line of small text.
Rectangle {
    id: chip
    property string text
    property color textColor: Theme.textSecondary
    property real maxWidth: 280

    implicitWidth: Math.min(label.implicitWidth + 16, maxWidth)
    implicitHeight: 22
    radius: height / 2
    color: "transparent"
    border.width: 1
    border.color: Theme.line

    PlainText {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, chip.maxWidth - 16)
        elide: Text.ElideRight
        text: chip.text
        font.family: Theme.family
        font.pixelSize: 12
        color: chip.textColor
    }
}
