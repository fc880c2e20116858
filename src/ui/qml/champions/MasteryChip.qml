pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A champion's mastery badge: the text in 11 bold lavender in a thin outline with corners of 4.
Rectangle {
    id: chip
    property string text
    property color ground: "transparent"
    objectName: "masteryChip"
    implicitWidth: label.implicitWidth + 8
    implicitHeight: label.implicitHeight + 2
    radius: 4
    color: chip.ground
    border.width: 1
    border.color: Theme.line
    PlainText {
        id: label
        anchors.centerIn: parent
        text: chip.text
        font: Theme.badgeFont
        color: Theme.lavender
    }
}
