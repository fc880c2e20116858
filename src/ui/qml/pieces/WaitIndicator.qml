pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tovlin

// A small waiting mark: a quarter arc over a faint ring, turning once a second while `running`
// and motion is not reduced; still otherwise.
Item {
    id: mark
    property real size: 16
    property bool running: true

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    Shape {
        id: shape
        anchors.fill: parent
        ShapePath {
            strokeColor: Theme.line
            strokeWidth: 2
            fillColor: "transparent"
            PathAngleArc { centerX: mark.size / 2; centerY: mark.size / 2; radiusX: mark.size / 2 - 1; radiusY: mark.size / 2 - 1; startAngle: 0; sweepAngle: 360 }
        }
        ShapePath {
            strokeColor: Theme.textSecondary
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc { centerX: mark.size / 2; centerY: mark.size / 2; radiusX: mark.size / 2 - 1; radiusY: mark.size / 2 - 1; startAngle: -90; sweepAngle: 90 }
        }
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 1000
            loops: Animation.Infinite
            running: mark.running && mark.visible && !Theme.reduced
        }
    }
}
