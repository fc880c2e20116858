pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The ground of a selected row: the raised colour in a rounded rectangle of radius 8 reaching 6
// beyond the row's sides and 2 above and below it, with a 2-wide lavender bar at its leading
// edge that follows the rounded corners; nothing while not selected.
Rectangle {
    id: ground
    property bool on: false
    anchors.margins: -6
    anchors.topMargin: -2
    anchors.bottomMargin: -2
    visible: on
    radius: 8
    color: Theme.raised
    // A rounded bar as wide as both corners, cut to its leading 2.
    Item {
        objectName: "leadingBar"
        width: 2
        height: parent.height
        clip: true
        Rectangle { width: 2 * ground.radius; height: parent.height; radius: ground.radius; color: Theme.lavender }
    }
}
