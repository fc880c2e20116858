pragma ComponentBehavior: Bound
// A number on a small lavender circle, laid over an icon's leading corner 4 points out (the
// top right in a mirrored layout).
import QtQuick
import Tovlin

Rectangle {
    id: badge
    property int number: 0

    width: 16
    height: 16
    radius: 8
    color: Theme.lavender
    x: LayoutMirroring.enabled && parent ? parent.width - width + 4 : -4
    y: -4

    Text {
        anchors.centerIn: parent
        text: String(badge.number)
        textFormat: Text.PlainText
        font: Theme.badgeFont
        color: Theme.surface
    }
}
