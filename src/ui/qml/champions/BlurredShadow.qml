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
    onColorChanged: canvas.requestPaint()
    onBlurChanged: canvas.requestPaint()
    onCornerRadiusChanged: canvas.requestPaint()
    onVisibleChanged: canvas.requestPaint()

    Canvas {
        id: canvas
        objectName: "blurredShadow"
        x: shadow.offsetX - shadow.reach
        y: shadow.offsetY - shadow.reach
        width: Math.ceil((shadow.width + 2 * shadow.reach) / shadow.step)
        height: Math.ceil((shadow.height + 2 * shadow.reach) / shadow.step)
        scale: shadow.step
        transformOrigin: Item.TopLeft
        smooth: true
        visible: shadow.visible
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (!shadow.visible) return
            const s = 1 / shadow.step
            // The shape stands one canvas width to the left; its shadow is moved back in.
            const away = canvas.width + 16
            ctx.shadowColor = shadow.color
            ctx.shadowBlur = shadow.blur * s
            ctx.shadowOffsetX = away
            ctx.shadowOffsetY = 0
            ctx.fillStyle = "black"
            ctx.beginPath()
            const r = Math.min(shadow.cornerRadius, shadow.width / 2, shadow.height / 2) * s
            ctx.roundedRect(shadow.reach * s - away, shadow.reach * s, shadow.width * s, shadow.height * s, r, r)
            ctx.fill()
        }
    }
}
