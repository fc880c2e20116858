pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The panel's ground: the surface colour and, once the champion's splash has loaded, its layers
// (PanelArtLayer). A new splash loads into a second layer while the old one stays, then fades in
// as the old one fades out; the old layer then lets go of its pictures, so at rest one layer
// holds art and nothing animates. A splash that fails to load, or none, fades the old one out
// to the surface colour. Takes no clicks and is not spoken.
Item {
    id: art
    property url url
    property real headerBottom: 84
    property real headerTextEnd: 0
    property bool topShown: false
    property bool glowShown: false
    property bool line: true
    property real topOpacity: 0.62
    // A splash is on screen (the old one stays while a new one loads).
    readonly property bool painted: (first.painted && first.opacity > 0) || (second.painted && second.opacity > 0)

    // The layer that shows the current art, and the one that takes the next.
    property int front: 0
    readonly property PanelArtLayer shownLayer: front === 0 ? first : second
    readonly property PanelArtLayer nextLayer: front === 0 ? second : first

    enabled: false
    Accessible.ignored: true

    // Read from `url` itself: a change handler may run before the bindings on it.
    function follow() {
        const wanted = String(url)
        if (fade.pending) {
            fade.complete()
            settle()
        }
        if (String(shownLayer.url) === wanted) {
            nextLayer.url = ""  // back to the shown art while another one loaded
            return
        }
        nextLayer.opacity = 0
        nextLayer.url = url
        if (wanted === "" || nextLayer.painted || nextLayer.failed)
            start()
    }
    // The next layer has its picture (or none): fade it in over the shown one.
    function landed(layer) {
        const wanted = String(url)
        if (layer === nextLayer && !fade.pending && wanted !== "" && String(layer.url) === wanted)
            start()
    }
    function start() {
        fadeIn.target = nextLayer
        fadeIn.to = nextLayer.painted ? 1 : 0
        fadeOut.target = shownLayer
        fade.pending = true
        fade.restart()
    }
    function settle() {
        if (!fade.pending) return
        fade.pending = false
        const old = shownLayer
        front = 1 - front
        old.url = ""
        old.opacity = 0
    }
    onUrlChanged: follow()
    Component.onCompleted: follow()

    ParallelAnimation {
        id: fade
        property bool pending: false
        PageAnimation {
            id: fadeIn
            property: "opacity"
        }
        PageAnimation {
            id: fadeOut
            property: "opacity"
            to: 0
        }
        onFinished: art.settle()
    }

    Rectangle { anchors.fill: parent; color: Theme.surface }

    PanelArtLayer {
        id: first
        objectName: "artLayer0"
        width: art.width
        height: art.height
        opacity: 0
        artWidth: PanelLayout.artWidth(art.width)
        crop: PanelLayout.topCrop(art.width, art.headerTextEnd)
        cropHeight: Math.max(0, Math.floor(art.headerBottom))
        topShown: art.topShown
        glowShown: art.glowShown
        line: art.line
        topOpacity: art.topOpacity
        onPaintedChanged: if (painted) art.landed(first)
        onFailedChanged: if (failed) art.landed(first)
    }
    PanelArtLayer {
        id: second
        objectName: "artLayer1"
        width: art.width
        height: art.height
        opacity: 0
        artWidth: PanelLayout.artWidth(art.width)
        crop: PanelLayout.topCrop(art.width, art.headerTextEnd)
        cropHeight: Math.max(0, Math.floor(art.headerBottom))
        topShown: art.topShown
        glowShown: art.glowShown
        line: art.line
        topOpacity: art.topOpacity
        onPaintedChanged: if (painted) art.landed(second)
        onFailedChanged: if (failed) art.landed(second)
    }
}
