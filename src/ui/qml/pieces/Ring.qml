pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tovlin

// A circular share: the track in the line colour, then the progress from the top, clockwise,
// over clamp(fill, 0, 1) of the circle; both 5 wide and stroked on the frame's circle, so half
// of the stroke lies outside the frame. `size` is the diameter.
Item {
    id: ring
    property real fill: 0
    property color color: Theme.lavender
    property real size: 44
    readonly property real share: Math.max(0, Math.min(1, isNaN(fill) ? 0 : fill))
    readonly property real lineWidth: 5

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size
    Accessible.ignored: true

    Shape {
        anchors.fill: parent
        antialiasing: true
        ShapePath {
            objectName: "ringTrack"
            strokeColor: Theme.line
            strokeWidth: ring.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: ring.size / 2
                centerY: ring.size / 2
                radiusX: ring.size / 2
                radiusY: ring.size / 2
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            objectName: "ringProgress"
            strokeColor: ring.share > 0 ? ring.color : "transparent"
            strokeWidth: ring.lineWidth
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: ring.size / 2
                centerY: ring.size / 2
                radiusX: ring.size / 2
                radiusY: ring.size / 2
                startAngle: -90
                sweepAngle: 360 * ring.share
            }
        }
    }
}
