pragma ComponentBehavior: Bound
import QtQuick

// A soft shadow of a rounded rectangle, blurred for real: a canvas's Gaussian shadow, which
// every scene-graph backend draws (the canvas paints with the CPU). `blur` is the shadow's
// radius (twice the spread); `color`'s alpha is its strength under the shape. Only the shadow
// is painted, the shape itself falls outside the canvas. A wide blur has no fine detail, so it
// is painted at a quarter of its size and scaled up, which keeps its memory small. Place it
// behind its shape with the shape's size.
Item {
    id: shadow
    property color color: "black"
    property real blur: 8
    property real cornerRadius: 0
    property real offsetX: 0
    property real offsetY: 0
    // How far the blur reaches past the shape: three spreads.
    readonly property real reach: Math.ceil(1.5 * blur)
    readonly property int step: blur >= 24 ? 4 : 1

    visible: color.a > 0 && width > 0 && height > 0
    onColorChanged: shadow.repaint()
    onBlurChanged: shadow.repaint()
    onCornerRadiusChanged: shadow.repaint()
    onVisibleChanged: shadow.repaint()

    // A long shape's shadow is the same in every column far enough from both its ends: it is
    // painted for a short shape, its ends in place and one middle column stretched between
    // them, so that the blur runs over a small picture whatever the shape's width. Only for a
    // shadow painted whole and a whole width, where the pieces meet on the pixel grid.
    readonly property int steady: Math.ceil(shadow.cornerRadius) + 2 * Math.ceil(shadow.blur) + 2
    readonly property bool pieced: shadow.step === 1 && Number.isInteger(shadow.width) && shadow.width >= 2 * shadow.steady + 24
    readonly property real piecesHeight: Math.ceil(shadow.height + 2 * shadow.reach)

    function repaint() {
        canvas.requestPaint()
        lead.requestPaint()
        middle.requestPaint()
        trail.requestPaint()
    }

    // The shadow of a shape `shapeWidth` wide whose leading edge stands at `shapeLeft`, both in
    // the canvas's pixels; the shape itself stands to the left of the canvas. Painted again
    // whenever the shape's size changes, even where the canvas's rounded size does not.
    component Piece: Canvas {
        id: piece
        property real shapeLeft: 0
        property real shapeWidth: 0
        readonly property real shapeHeight: shadow.height / shadow.step
        y: shadow.offsetY - shadow.reach
        smooth: true
        onWidthChanged: piece.requestPaint()
        onHeightChanged: piece.requestPaint()
        onShapeLeftChanged: piece.requestPaint()
        onShapeWidthChanged: piece.requestPaint()
        onShapeHeightChanged: piece.requestPaint()
        onVisibleChanged: piece.requestPaint()
        onPaint: {
            const ctx = piece.getContext("2d")
            ctx.reset()
            if (!piece.visible) return
            const s = 1 / shadow.step
            const away = Math.max(piece.width, piece.shapeLeft + piece.shapeWidth) + 16
            ctx.shadowColor = shadow.color
            ctx.shadowBlur = shadow.blur * s
            ctx.shadowOffsetX = away
            ctx.shadowOffsetY = 0
            ctx.fillStyle = "black"
            ctx.beginPath()
            const r = Math.min(shadow.cornerRadius, shadow.width / 2, shadow.height / 2) * s
            ctx.roundedRect(piece.shapeLeft - away, shadow.reach * s, piece.shapeWidth, piece.shapeHeight, r, r)
            ctx.fill()
        }
    }

    Piece {
        id: canvas
        objectName: "blurredShadow"
        x: shadow.offsetX - shadow.reach
        width: Math.ceil((shadow.width + 2 * shadow.reach) / shadow.step)
        height: Math.ceil((shadow.height + 2 * shadow.reach) / shadow.step)
        scale: shadow.step
        transformOrigin: Item.TopLeft
        shapeLeft: shadow.reach / shadow.step
        shapeWidth: shadow.width / shadow.step
        visible: shadow.visible && !shadow.pieced
    }
    // The leading end, up to the steady columns.
    Piece {
        id: lead
        x: shadow.offsetX - shadow.reach
        width: shadow.reach + shadow.steady
        height: shadow.piecesHeight
        shapeLeft: shadow.reach
        shapeWidth: 2 * shadow.steady
        visible: shadow.visible && shadow.pieced
    }
    // One steady column, stretched over the middle; sampled, not filtered, so that every
    // pixel is that column's own.
    Piece {
        id: middle
        x: shadow.offsetX + shadow.steady
        width: 1
        height: shadow.piecesHeight
        shapeLeft: -shadow.steady
        shapeWidth: 2 * shadow.steady
        visible: shadow.visible && shadow.pieced
        smooth: false
        transform: Scale { xScale: shadow.width - 2 * shadow.steady }
    }
    // The trailing end, from the steady columns on.
    Piece {
        id: trail
        x: shadow.offsetX + shadow.width - shadow.steady
        width: shadow.steady + shadow.reach
        height: shadow.piecesHeight
        shapeLeft: -shadow.steady
        shapeWidth: 2 * shadow.steady
        visible: shadow.visible && shadow.pieced
    }
}
