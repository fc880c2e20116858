pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The glass look without live glass on this platform: the tint alone, through which what lies
// behind shows; the opaque colour only where `solid` asks for less transparency.
Rectangle {
    id: glass
    property color tint: Theme.glassTint
    property color opaque: Theme.background
    property bool solid: false
    color: glass.solid ? glass.opaque : glass.tint
}
