pragma ComponentBehavior: Bound
// A square remote icon stretched to fill, painted through a circle or a rounded square; the
// line colour stands in while loading, after a failure and without an address. Loaded off the
// main thread through the "champion" provider, which keeps a disk copy of every icon.
import QtQuick
import Tovlin

Item {
    id: root
    property url source
    property real size: 24
    property bool round: false
    // Square corners instead of the rounded square.
    property bool square: false
    // Drawn fully grey.
    property bool grey: false

    // Its size in a layout too, which would otherwise take it for an empty item.
    implicitWidth: size
    implicitHeight: size
    width: size
    height: size

    Rectangle {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        radius: root.round ? root.size / 2 : root.square ? 0 : root.size / 5
        color: picture.status === RoundedPicture.Ready ? "transparent" : Theme.line
        antialiasing: true

        RoundedPicture {
            id: picture
            objectName: "picture"
            anchors.fill: parent
            radius: frame.radius
            grey: root.grey
            source: String(root.source) === "" ? "" : "image://champion/icon/" + encodeURIComponent(String(root.source))
        }
    }
}
