pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Tovlin

// The window over the game: transparent, its content the size of the whole screen and shifted
// so that the cards stay where they are on the screen while the window covers only them.
Window {
    id: window
    objectName: "overlayWindow"
    property SnapshotHost host: null
    property OverlayCards cards: null
    property OverlayHost overlay: null
    property real hostX: 0
    property real hostY: 0
    property real hostWidth: 0
    property real hostHeight: 0

    color: "transparent"
    title: "Tovlin cards"

    OverlayView {
        x: window.hostX
        y: window.hostY
        width: window.hostWidth
        height: window.hostHeight
        host: window.host
        cards: window.cards
        overlayTexts: window.overlay
    }
}
