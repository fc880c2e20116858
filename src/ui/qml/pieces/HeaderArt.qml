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

    Item {
        anchors.right: parent.right
        anchors.top: parent.top
        width: parent.width * 0.7
        height: parent.height
        RoundedPicture {
            objectName: "art"
            anchors.fill: parent
            crop: true
            keepTop: true
            fadeIn: 0.48
            radius: banner.radius
            opacity: 0.85
            source: banner.url.toString() === "" ? "" : "image://champion/page/" + encodeURIComponent(banner.url.toString())
        }
        Rectangle {
            anchors.fill: parent
            radius: banner.radius
            gradient: Gradient {
                GradientStop { position: 0.65; color: "transparent" }
                GradientStop { position: 1; color: Qt.rgba(19 / 255, 17 / 255, 26 / 255, 0.5) }
            }
        }
    }
}
