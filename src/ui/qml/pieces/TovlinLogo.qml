pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tovlin

// The product logo in a square of `size`: the mark (an open ring ending in an arrowhead)
// stroked in the accent, the diamond inside it filled in lavender; a tint colours both.
Item {
    id: root
    property real size: 24
    property color tint: "transparent"  // transparent: the logo's own colours
    property real lineWidth: 0          // 0: a tenth of the size
    readonly property bool tinted: tint.a > 0

    implicitWidth: size
    implicitHeight: size
    Accessible.ignored: true

    // Drawn in a 64-unit square from the top-left corner.
    Shape {
        id: shape
        objectName: "logoShape"
        readonly property real s: Math.min(root.width, root.height) / 64
        width: 64
        height: 64
        scale: s
        transformOrigin: Item.TopLeft
        antialiasing: true

        ShapePath {
            strokeColor: root.tinted ? root.tint : Theme.accent
            strokeWidth: shape.s > 0 ? (root.lineWidth > 0 ? root.lineWidth : root.size / 10) / shape.s : 0
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            miterLimit: 10
            PathAngleArc { centerX: 32; centerY: 32; radiusX: 22; radiusY: 22; startAngle: -90; sweepAngle: 300 }
            PathMove { x: 13.6; y: 28.6 }
            PathLine { x: 12.95; y: 21 }
            PathLine { x: 5.9; y: 24 }
        }
        ShapePath {
            strokeColor: "transparent"
            fillColor: root.tinted ? root.tint : Theme.lavender
            startX: 32
            startY: 23
            PathLine { x: 41; y: 32 }
            PathLine { x: 32; y: 41 }
            PathLine { x: 23; y: 32 }
            PathLine { x: 32; y: 23 }
        }
    }
}
