pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The glass look: without live glass on this platform it is its tint over the opaque colour.
Rectangle {
    id: glass
    property color tint: Theme.glassTint
    property color opaque: Theme.background
    color: opaque
    Rectangle {
        anchors.fill: parent
        radius: glass.radius
        color: glass.tint
    }
}
