pragma ComponentBehavior: Bound
// A mark's symbol by its name: the symbol font's glyph, or a drawn crown for "crown" and
// "crown.fill" and a drawn dragon for "lizard" and "lizard.fill", which the font lacks. `paintShadow` draws its shape for a layer's shadows
// (MarkShadows), which it asks to draw again when it moves.
import QtQuick
import QtQuick.Shapes
import Tovlin

Item {
    id: root
    property string symbol
    property color color: Theme.text
    property real pixelSize: 12
    property int weight: Font.Normal
    property MarkShadows shadows: null
    readonly property bool crown: symbol === "crown" || symbol === "crown.fill"
    readonly property bool dragon: symbol === "lizard" || symbol === "lizard.fill"
    readonly property bool drawn: crown || dragon
    // The crown's outline in its 24-unit square: a band under three tipped points.
    readonly property var crownPoints: [[3, 17], [1.5, 6.5], [7.5, 10.5], [12, 3.5], [16.5, 10.5], [22.5, 6.5], [21, 17]]
    readonly property var crownBand: [[3, 18.5], [21, 18.5], [21, 21], [3, 21]]

    function crownPath() {
        let path = ""
        for (const outline of [crownPoints, crownBand]) {
            for (let i = 0; i < outline.length; ++i)
                path += (i === 0 ? "M" : " L") + outline[i][0] + " " + outline[i][1]
            path += " Z "
        }
        return path
    }
    // Its shape filled on `ctx` with its top left at `at`, in the context's fill colour.
    function paintShadow(ctx, at) {
        if (crown) {
            const s = pixelSize / 24
            ctx.beginPath()
            for (const outline of [crownPoints, crownBand]) {
                ctx.moveTo(at.x + outline[0][0] * s, at.y + outline[0][1] * s)
                for (let i = 1; i < outline.length; ++i) ctx.lineTo(at.x + outline[i][0] * s, at.y + outline[i][1] * s)
                ctx.closePath()
            }
            ctx.fill()
            return
        }
        if (dragon) {
            const s = Math.min(width, height) / 24
            ctx.save()
            ctx.translate(at.x + width / 2 - 12 * s, at.y + height / 2 - 12 * s)
            ctx.scale(s, s)
            ctx.lineWidth = 2.5
            ctx.lineCap = "round"
            ctx.lineJoin = "round"
            ctx.strokeStyle = ctx.fillStyle
            ctx.path = dragonShape.bodyPath + " " + dragonShape.limbsPath
            ctx.stroke()
            ctx.path = dragonShape.bodyPath
            ctx.fill()
            ctx.restore()
            return
        }
        ctx.font = weight + " " + pixelSize + "px \"" + Icons.family + "\""
        ctx.textAlign = "center"
        ctx.textBaseline = "middle"
        ctx.fillText(glyph.text, at.x + width / 2, at.y + height / 2)
    }
    onXChanged: if (shadows) shadows.refresh()
    onYChanged: if (shadows) shadows.refresh()
    onVisibleChanged: if (shadows) shadows.refresh()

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
        ShapePath {
            fillColor: root.color
            strokeColor: "transparent"
            strokeWidth: -1
            PathSvg {
                path: root.crownPath()
            }
        }
    }
    DragonGlyph {
        id: dragonShape
        objectName: "markDragon"
        visible: root.dragon
        anchors.fill: parent
        filled: root.symbol === "lizard.fill"
        color: root.color
    }
}
