pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The panel's ground: the surface colour and, with an art address, the champion's splash: a
// dim wide header fading out downwards and, where the header leaves room, a brighter crop of
// the art beside the header text with a line under it. Takes no clicks and is not spoken.
Item {
    id: art
    property url url
    property real headerBottom: 84
    property real headerTextEnd: 0
    property bool topShown: false
    readonly property real artWidth: PanelLayout.artWidth(width)
    readonly property var crop: PanelLayout.topCrop(width, headerTextEnd)
    readonly property real cropHeight: Math.max(0, Math.floor(headerBottom))
    readonly property bool hasArt: String(url) !== ""

    enabled: false
    Accessible.ignored: true

    Rectangle { anchors.fill: parent; color: Theme.surface }

    Item {
        objectName: "headerArt"
        visible: art.hasArt
        width: art.artWidth
        height: 380
        SlotArt {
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
    Item {
        objectName: "topArt"
        visible: art.hasArt && art.topShown && art.crop.shown && art.cropHeight > 1
        x: art.crop.x
        width: art.crop.width
        height: art.cropHeight
        SlotArt {
            width: parent.width
            height: parent.height - 1
            url: art.url
            size: "page"
            artOpacity: 0.62
        }
        Rectangle {
            y: parent.height - 1
            width: parent.width
            height: 1
            color: Theme.track
        }
        // The fade in from the leading edge, over the header's dim art.
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.surface }
                GradientStop { position: 0.55; color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0) }
            }
        }
    }
}
