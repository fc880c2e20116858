pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A heading of an overlay card: 11 bold at the expanded width with 0.8 tracking, secondary, as
// given (the cards pass it upper-cased). The cards are scaled by a transform, which would draw the
// native glyphs as a stretched bitmap; so at a scale other than 1 the text is drawn by a child in
// the font at the card's scale, shrunk back by the inverse transform, and this text only lays out.
PlainText {
    id: heading
    // The scale the heading is drawn at: its ancestors' scales multiplied.
    readonly property real drawScale: {
        let s = 1
        for (let p = heading.parent; p; p = p.parent) s *= p.scale
        return s > 0 ? s : 1
    }
    readonly property bool redrawn: Math.abs(heading.drawScale - 1) > 0.001
    readonly property color ink: Theme.textSecondary

    renderType: Text.NativeRendering
    font: FontWidths.expanded(Qt.font({ family: Theme.labelFont.family, pixelSize: 11, weight: Font.Bold, letterSpacing: 0.8 }))
    color: heading.redrawn ? "transparent" : heading.ink

    // The whole-pixel font's hinted advances do not scale exactly; the tracking takes up the rest so
    // the drawn text is as wide as the laid-out one times the scale.
    TextMetrics {
        id: drawnMetrics
        text: heading.redrawn ? heading.text : ""
        font: FontWidths.expanded(Qt.font({ family: Theme.labelFont.family, pixelSize: Math.round(11 * heading.drawScale),
                                             weight: Font.Bold, letterSpacing: 0.8 * heading.drawScale }))
    }

    PlainText {
        objectName: "cardHeadingDrawn"
        visible: heading.redrawn && heading.text.length > 0
        text: heading.text
        renderType: Text.NativeRendering
        font: FontWidths.expanded(Qt.font({ family: Theme.labelFont.family, pixelSize: Math.round(11 * heading.drawScale),
                                             weight: Font.Bold,
                                             letterSpacing: 0.8 * heading.drawScale
                                                 + (heading.contentWidth * heading.drawScale - drawnMetrics.advanceWidth)
                                                   / Math.max(1, heading.text.length) }))
        color: heading.ink
        transformOrigin: Item.TopLeft
        scale: 1 / heading.drawScale
        x: heading.leftPadding
        y: heading.baselineOffset - baselineOffset / heading.drawScale
    }
}
