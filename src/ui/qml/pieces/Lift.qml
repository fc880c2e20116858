pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The hover effect of clickable tiles, placed inside the tile with its size: while the pointer
// is over the tile a rounded ground stands behind its content, and unless `reduced` the tile
// rises by one point (its `transform` takes `rise`). No animation: the change is immediate.
Item {
    id: lift
    property bool reduced: Theme.reduced
    // Both must agree: the area is told when the content scrolls away under a still pointer,
    // the handler is not left lit by an area made or shown again under a pointer gone since.
    readonly property bool on: hover.containsMouse && pointer.hovered
    readonly property alias rise: rise

    anchors.fill: parent
    z: -1

    // An area beside the handler: the window tells items, not handlers, that the pointer left them
    // when the content scrolls away under a still pointer.
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    HoverHandler { id: pointer }
    Rectangle {
        anchors.fill: parent
        visible: lift.on
        radius: 8
        color: Qt.rgba(42 / 255, 37 / 255, 56 / 255, 0.6)
    }
    Translate {
        id: rise
        y: lift.on && !lift.reduced ? -1 : 0
    }
}
