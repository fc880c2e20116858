pragma ComponentBehavior: Bound
// A mark's symbol by its name: the symbol font's glyph, or a drawn crown for "crown" and
// "crown.fill" and a drawn dragon for "lizard" and "lizard.fill", which the font lacks. `ring`,
// when not clear, outlines it on busy grounds.
import QtQuick
import QtQuick.Shapes
import Tovlin

Item {
    id: root
    property string symbol
    property color color: Theme.text
    property real pixelSize: 12
    property int weight: Font.Normal
    property color ring: "transparent"
    readonly property bool crown: symbol === "crown" || symbol === "crown.fill"
    readonly property bool dragon: symbol === "lizard" || symbol === "lizard.fill"
    readonly property bool drawn: crown || dragon

    implicitWidth: drawn ? pixelSize : glyph.implicitWidth
    implicitHeight: drawn ? pixelSize : glyph.implicitHeight

    PlainText {
        id: glyph
        objectName: "markGlyph"
        visible: !root.drawn
        anchors.centerIn: parent
        text: root.drawn ? "" : Icons.glyph(root.symbol)
        font.family: Icons.family
        font.pixelSize: root.pixelSize
        font.weight: root.weight
        color: root.color
        style: root.ring.a > 0 ? Text.Outline : Text.Normal
        styleColor: root.ring
    }
    // A band under three points, each point tipped, in a 24-unit square.
    Shape {
        objectName: "markCrown"
        visible: root.crown
        readonly property real s: root.pixelSize / 24
        width: 24
        height: 24
        scale: s
        transformOrigin: Item.TopLeft
        // Drawn smooth (multisampled), so the points' tips stay whole at small sizes.
        layer.enabled: visible
        layer.samples: 4
        layer.smooth: true
        // The ring under the fill, so that it rims the crown and never covers its band.
        ShapePath {
            fillColor: "transparent"
            strokeColor: root.ring.a > 0 ? root.ring : "transparent"
            strokeWidth: root.ring.a > 0 ? 3 : -1
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: crownShape.path }
        }
        ShapePath {
            fillColor: root.color
            strokeColor: "transparent"
            strokeWidth: -1
            PathSvg {
                id: crownShape
                path: "M3 17 L1.5 6.5 L7.5 10.5 L12 3.5 L16.5 10.5 L22.5 6.5 L21 17 Z M3 18.5 L21 18.5 L21 21 L3 21 Z"
            }
        }
    }
    DragonGlyph {
        objectName: "markDragon"
        visible: root.dragon
        anchors.fill: parent
        filled: root.symbol === "lizard.fill"
        color: root.color
        ring: root.ring
    }
}
