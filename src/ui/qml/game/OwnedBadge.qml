pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The tick on an owned item's corner: a filled check on a dark disc. It enters and leaves as a
// list's first row does: fading while it rises 6 into place, only fading under reduced motion;
// like a row it leaves at once.
Item {
    id: badge
    objectName: "ownedBadge"
    property bool shown: false
    property bool reduced: Theme.reduced
    property real lift: 0

    width: 15
    height: 15
    opacity: 0
    visible: opacity > 0
    transform: Translate { y: badge.lift }
    Component.onCompleted: opacity = shown ? 1 : 0
    onShownChanged: {
        enter.stop()
        if (shown) enter.start()
        else opacity = 0
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.surface
    }
    PlainText {
        anchors.centerIn: parent
        text: Icons.glyph("checkmark.circle.fill")
        font.family: Icons.family
        font.pixelSize: 13
        color: Theme.text
    }
    ParallelAnimation {
        id: enter
        NumberAnimation { target: badge; property: "opacity"; to: 1; duration: Theme.motion("row", badge.reduced); easing.type: Easing.OutCubic }
        NumberAnimation { target: badge; property: "lift"; from: badge.reduced ? 0 : 6; to: 0; duration: Theme.motion("row", badge.reduced); easing.type: Easing.OutBack; easing.overshoot: 0.6 }
    }
}
