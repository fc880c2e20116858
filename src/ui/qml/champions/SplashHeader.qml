pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The shown skin's splash behind the top of the page in look "a": 429 high, moved 49 up,
// faint and fading to clear downwards, so the page's own ground shows under its foot; nothing
// in look "b" or before the art is known.
Item {
    id: header
    property string art
    readonly property bool shown: Theme.skin === "a" && header.art.length > 0
    objectName: "splashHeader"
    visible: header.shown
    enabled: false
    Accessible.ignored: true
    height: 429
    clip: true

    RoundedPicture {
        anchors.fill: parent
        radius: 0
        crop: true
        keepTop: true
        opacity: 0.22
        fadeOut: 1
        source: header.shown ? "image://champion/page/" + encodeURIComponent(header.art) : ""
    }
}
