pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A champion's splash as a banner's ground: the picture fills the right 70 % of the banner
// (covering it, its top kept), fades in over the left 48 % of that and darkens towards the
// bottom. The old picture stays until a new address loads. Never takes a click.
Item {
    id: banner
    property url url
    property real radius: 0

    enabled: false
    Accessible.ignored: true

    // The darkening is drawn into the picture, so it fades in with it and is absent without one.
    RoundedPicture {
        objectName: "art"
        anchors.right: parent.right
        anchors.top: parent.top
        width: parent.width * 0.7
        height: parent.height
        crop: true
        keepTop: true
        fadeIn: 0.48
        bottomShade: Qt.rgba(19 / 255, 17 / 255, 26 / 255, 0.5)
        radius: banner.radius
        opacity: 0.85
        source: String(banner.url) === "" ? "" : "image://champion/page/" + encodeURIComponent(String(banner.url))
    }
}
