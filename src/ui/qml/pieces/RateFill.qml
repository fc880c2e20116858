pragma ComponentBehavior: Bound
// A capsule track with a second capsule laid over it from the leading edge, filled to a
// clamped fraction.
import QtQuick
import Tovlin

Rectangle {
    id: track
    property real fill: 0
    property color fillColor: Theme.lavender

    implicitHeight: 3
    radius: height / 2
    color: Theme.track
    Accessible.ignored: true

    Rectangle {
        objectName: "fill"
        width: track.width * Math.min(Math.max(track.fill, 0), 1)
        height: track.height
        radius: height / 2
        color: track.fillColor
    }
}
