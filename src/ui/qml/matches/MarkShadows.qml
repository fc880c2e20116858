pragma ComponentBehavior: Bound
// The soft shadows of a layer's marks, one canvas for them all: each mark of `marks` (a
// repeater of MarkSymbol, or of items holding one as `mark`) drawn in `color` with a blur of `radius`, under the marks themselves,
// so only the halo around each shows.
import QtQuick
import Tovlin

Canvas {
    id: root
    property Repeater marks: null
    property real radius: 2
    property color color: Theme.surface

    function refresh() { requestPaint() }
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        if (!marks) return
        ctx.shadowColor = color
        ctx.shadowBlur = 2 * radius
        ctx.shadowOffsetX = 0
        ctx.shadowOffsetY = 0
        ctx.fillStyle = color
        for (let i = 0; i < marks.count; ++i) {
            const item = marks.itemAt(i)
            const mark = item && item.paintShadow ? item : (item ? item.mark : null)
            if (mark && item.visible) mark.paintShadow(ctx, mark.mapToItem(root, 0, 0))
        }
    }
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    Connections {
        target: root.marks
        function onItemAdded() { root.requestPaint() }
        function onItemRemoved() { root.requestPaint() }
    }
}
