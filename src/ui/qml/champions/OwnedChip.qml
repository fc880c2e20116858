pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// "✓ owned" on a dark capsule outlined in lavender.
Rectangle {
    id: chip
    property string text

    implicitWidth: label.implicitWidth + 16
    implicitHeight: 20
    radius: height / 2
    color: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.8)
    border.width: 1
    border.color: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.6)

    PlainText {
        id: label
        anchors.centerIn: parent
        text: "✓ " + chip.text
        font.family: Theme.family
        font.pixelSize: 12
        font.weight: Font.DemiBold
    }
}
