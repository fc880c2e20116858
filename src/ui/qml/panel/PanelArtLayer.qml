pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tovlin

// One splash of the panel's ground: the dim header fading out downwards, the glow of its colour
// from the top-right corner where `glowShown`, and the brighter crop beside the header text with
// its line. Both pictures are cut a third of the way down, so the upper part of the splash shows.
// An empty address holds no picture.
Item {
    id: layer
    property url url
    property real artWidth: width
    property var crop: ({shown: false, x: 0, width: 0})
    property real cropHeight: 0
    property bool topShown: false
    property bool glowShown: false
    property bool line: true
    property real topOpacity: 0.62
    readonly property bool hasArt: String(url) !== ""
    readonly property bool painted: hasArt && header.painted
    readonly property bool failed: hasArt && header.failed
    readonly property real guide: 0.33
    property color glow: Qt.rgba(0, 0, 0, 0)

    function takeGlow() {
        glow = hasArt ? ArtGlow.glow(String(url)) : Qt.rgba(0, 0, 0, 0)
    }
    onUrlChanged: takeGlow()
    Component.onCompleted: takeGlow()
    Connections {
        target: ArtGlow
        function onGlowReady(url, glow) { if (url === String(layer.url)) layer.glow = glow }
    }

    Item {
        objectName: "headerArt"
        width: layer.artWidth
        height: 380
        SlotArt {
            id: header
            objectName: "headerPicture"
            anchors.fill: parent
            url: layer.url
            size: "page"
            artOpacity: 0.13
            verticalGuide: layer.guide
        }
        // The fade downwards over the flat ground.
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0) }
                GradientStop { position: 1; color: Theme.surface }
            }
        }
    }
    // The art's colour glowing in from the top-right corner.
    Shape {
        objectName: "artGlow"
        visible: layer.glowShown && layer.glow.a > 0
        width: layer.artWidth
        height: 560
        ShapePath {
            strokeWidth: -1
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: layer.artWidth
                centerY: 0
                centerRadius: 560
                focalX: layer.artWidth
                focalY: 0
                GradientStop { position: 0; color: Qt.rgba(layer.glow.r, layer.glow.g, layer.glow.b, 0.2) }
                GradientStop { position: 1; color: Qt.rgba(layer.glow.r, layer.glow.g, layer.glow.b, 0) }
            }
            startX: 0
            startY: 0
            PathLine { x: layer.artWidth; y: 0 }
            PathLine { x: layer.artWidth; y: 560 }
            PathLine { x: 0; y: 560 }
            PathLine { x: 0; y: 0 }
        }
    }
    Item {
        objectName: "topArt"
        visible: layer.topShown && layer.crop.shown && layer.cropHeight > 1
        x: layer.crop.x
        width: layer.crop.width
        height: layer.cropHeight
        // Faded in from clear over the leading 55 %, so the dim header shows through.
        RoundedPicture {
            objectName: "topArtPicture"
            width: parent.width
            height: parent.height - (layer.line ? 1 : 0)
            crop: true
            verticalGuide: layer.guide
            fadeIn: 0.55
            opacity: layer.topOpacity
            source: layer.hasArt ? "image://champion/page/" + encodeURIComponent(String(layer.url)) : ""
        }
        Rectangle {
            objectName: "topArtLine"
            visible: layer.line
            y: parent.height - 1
            width: parent.width
            height: 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(Theme.track.r, Theme.track.g, Theme.track.b, 0) }
                GradientStop { position: 0.55; color: Theme.track }
            }
        }
    }
}
