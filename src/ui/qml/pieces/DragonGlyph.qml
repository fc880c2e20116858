pragma ComponentBehavior: Bound
// The dragon's symbol, a lizard seen from above (head up, four legs, a curling tail), drawn in a
// 24-unit square kept square and centred in its box. `filled` fills the body (the elder's);
// otherwise it is outlined.
import QtQuick
import QtQuick.Shapes
import Tovlin

Item {
    id: root
    property color color: Theme.text
    property bool filled: false
    readonly property string bodyPath: "M12 1.6 C13.6 1.6 14.4 2.9 14.3 4.3 C14.2 5.4 13.6 6.1 13.3 6.8 C14.2 8.5 14.4 11 13.9 13.2 "
        + "C13.5 14.8 12.8 15.7 12 15.9 C11.2 15.7 10.5 14.8 10.1 13.2 C9.6 11 9.8 8.5 10.7 6.8 "
        + "C10.4 6.1 9.8 5.4 9.7 4.3 C9.6 2.9 10.4 1.6 12 1.6 Z"
    readonly property string limbsPath: "M10.5 8.4 L7.6 7.1 L6.1 4.6 M13.5 8.4 L16.4 7.1 L17.9 4.6 "
        + "M10.4 12.7 L7.6 14 L6.3 16.6 M13.6 12.7 L16.4 14 L17.7 16.6 "
        + "M12 15.6 C12 18.3 13.4 19.7 15.8 20.2 C17.3 20.5 18.3 21.2 18.7 22.4"

    implicitWidth: 14
    implicitHeight: 14

    Shape {
        objectName: "dragonShape"
        readonly property real s: Math.min(root.width, root.height) / 24
        x: root.width / 2 - 12 * s
        y: root.height / 2 - 12 * s
        width: 24
        height: 24
        scale: s
        transformOrigin: Item.TopLeft
        // Drawn smooth (multisampled), so the thin legs stay whole at small sizes.
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true
        // The legs and the tail.
        ShapePath {
            fillColor: "transparent"
            strokeColor: root.color
            strokeWidth: 2
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root.limbsPath }
        }
        // The head, the neck and the body in one outline.
        ShapePath {
            fillColor: root.filled ? root.color : "transparent"
            strokeColor: root.color
            strokeWidth: root.filled ? 1 : 1.8
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: root.bodyPath }
        }
    }
}
