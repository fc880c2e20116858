pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A row of round marks: a played game filled (lumen when it counts, haze when not), one to
// come an empty haze ring.
Row {
    id: dots
    // One entry a dot: true, false or null (not played yet).
    property var marks: []
    property real size: 12
    property real ring: 1.5
    spacing: 6
    Accessible.ignored: true

    Repeater {
        model: dots.marks
        Rectangle {
            required property var modelData
            objectName: "dot"
            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
            width: dots.size
            height: dots.size
            radius: dots.size / 2
            readonly property bool played: modelData !== null && modelData !== undefined
            color: !played ? "transparent" : (modelData ? Theme.lavender : Theme.textSecondary)
            border.width: played ? 0 : dots.ring
            border.color: Theme.textSecondary
            antialiasing: true
        }
    }
}
