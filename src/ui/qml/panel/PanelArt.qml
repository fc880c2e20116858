pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tovlin

// The panel's ground: the surface colour and, once the champion's splash has loaded, a dim wide
// header of it fading out downwards, on the pages that ask for it a soft glow of the art's colour
// from the top-right corner, and, where the header leaves room, a brighter crop of the art beside
// the header text, with a line under it where `line` is set. A splash that fails to load leaves
// the surface colour alone. The art fades in as it lands. Takes no clicks and is not spoken.
Item {
    id: art
    property url url
    property real headerBottom: 84
    property real headerTextEnd: 0
    property bool topShown: false
    property bool glowShown: false
    property bool line: true
    property real topOpacity: 0.62
    readonly property real artWidth: PanelLayout.artWidth(width)
    readonly property var crop: PanelLayout.topCrop(width, headerTextEnd)
    readonly property real cropHeight: Math.max(0, Math.floor(headerBottom))
    readonly property bool hasArt: String(url) !== ""
    // The splash is on screen (the old one stays while a new one loads).
    readonly property bool painted: hasArt && header.painted
    property color glow: Qt.rgba(0, 0, 0, 0)

    enabled: false
    Accessible.ignored: true

    function takeGlow() {
        glow = hasArt ? ArtGlow.glow(String(url)) : Qt.rgba(0, 0, 0, 0)
    }
    onUrlChanged: takeGlow()
    Component.onCompleted: takeGlow()
    Connections {
        target: ArtGlow
        function onGlowReady(url, glow) { if (url === String(art.url)) art.glow = glow }
    }

    Rectangle { anchors.fill: parent; color: Theme.surface }

    Item {
        id: layers
        objectName: "artLayers"
        width: parent.width
        height: parent.height
        opacity: art.painted ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: Theme.motion("page", Theme.reduced); easing.type: Easing.InOutQuad } }

        Item {
            objectName: "headerArt"
            width: art.artWidth
            height: 380
            SlotArt {
                id: header
                anchors.fill: parent
                url: art.url
                size: "page"
                artOpacity: 0.13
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
            visible: art.glowShown && art.glow.a > 0
            width: art.artWidth
            height: 560
            ShapePath {
                strokeWidth: -1
                strokeColor: "transparent"
                fillGradient: RadialGradient {
                    centerX: art.artWidth
                    centerY: 0
                    centerRadius: 560
                    focalX: art.artWidth
                    focalY: 0
                    GradientStop { position: 0; color: Qt.rgba(art.glow.r, art.glow.g, art.glow.b, 0.2) }
                    GradientStop { position: 1; color: Qt.rgba(art.glow.r, art.glow.g, art.glow.b, 0) }
                }
                startX: 0
                startY: 0
                PathLine { x: art.artWidth; y: 0 }
                PathLine { x: art.artWidth; y: 560 }
                PathLine { x: 0; y: 560 }
                PathLine { x: 0; y: 0 }
            }
        }
        Item {
            objectName: "topArt"
            visible: art.topShown && art.crop.shown && art.cropHeight > 1
            x: art.crop.x
            width: art.crop.width
            height: art.cropHeight
            // Faded in from clear over the leading 55 %, so the dim header shows through.
            RoundedPicture {
                objectName: "topArtPicture"
                width: parent.width
                height: parent.height - (art.line ? 1 : 0)
                crop: true
                fadeIn: 0.55
                opacity: art.topOpacity
                source: art.hasArt ? "image://champion/page/" + encodeURIComponent(String(art.url)) : ""
            }
            Rectangle {
                objectName: "topArtLine"
                visible: art.line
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
}
