pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tovlin

// A patch change's symbol, drawn in a 24-unit square kept square and centred in its box (the
// symbol font has these only in the other fill): a filled disc with the arrow cut out of it,
// up for a change good for the champion, down for a bad one; with no judgement a ring around
// two opposed arrows.
Item {
    id: root
    property var better: undefined
    property color color: Theme.text
    readonly property bool judged: better === true || better === false
    readonly property string symbol: better === true ? "arrow.up.circle.fill"
                                     : better === false ? "arrow.down.circle.fill" : "arrow.left.arrow.right.circle"
    readonly property string disc: "M2 12 A10 10 0 1 0 22 12 A10 10 0 1 0 2 12 Z "
    readonly property string upArrow: "M12 6.2 L17.2 11.4 L15.8 12.8 L13 10 L13 17.5 L11 17.5 L11 10 L8.2 12.8 L6.8 11.4 Z"
    readonly property string downArrow: "M12 17.8 L17.2 12.6 L15.8 11.2 L13 14 L13 6.5 L11 6.5 L11 14 L8.2 11.2 L6.8 12.6 Z"
    readonly property string ring: disc + "M4 12 A8 8 0 1 0 20 12 A8 8 0 1 0 4 12 Z "
    readonly property string twoWay: "M7 8.7 L13.5 8.7 L13.5 6.8 L17 9.5 L13.5 12.2 L13.5 10.3 L7 10.3 Z "
                                     + "M17 13.7 L10.5 13.7 L10.5 11.8 L7 14.5 L10.5 17.2 L10.5 15.3 L17 15.3 Z"

    implicitWidth: 14
    implicitHeight: 14

    Shape {
        objectName: "changeShape"
        readonly property real s: Math.min(root.width, root.height) / 24
        x: root.width / 2 - 12 * s
        y: root.height / 2 - 12 * s
        width: 24
        height: 24
        scale: s
        transformOrigin: Item.TopLeft
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true
        // Even-odd: the arrow inside the disc is a hole; the ring's inner circle too, the two
        // arrows inside it filled.
        ShapePath {
            fillColor: root.color
            strokeColor: "transparent"
            fillRule: ShapePath.OddEvenFill
            PathSvg {
                path: root.better === true ? root.disc + root.upArrow
                      : root.better === false ? root.disc + root.downArrow : root.ring + root.twoWay
            }
        }
    }
}
