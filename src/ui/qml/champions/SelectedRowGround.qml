pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The ground of the chosen champion's row, placed behind the row with its size: a raised
// rounded ground in a soft lavender glow, a faint lavender edge and a lavender bar at the
// leading edge, 6 short of the top and the bottom. Made only while `shown`: one row of a list
// is chosen.
BoundLoader {
    property bool shown: false
    active: shown
    z: -2
    sourceComponent: Item {
        id: ground
        objectName: "selectedGround"

        BlurredShadow {
            objectName: "selectedGlow"
            anchors.fill: parent
            color: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.22)
            blur: 14
            cornerRadius: 8
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Theme.raised
            border.width: 1
            border.color: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.3)
        }
        Rectangle {
            objectName: "selectedBar"
            x: 0
            y: 6
            width: 2
            height: Math.max(0, ground.height - 12)
            color: Theme.lavender
        }
    }
}
