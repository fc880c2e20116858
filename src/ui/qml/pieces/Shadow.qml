pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A soft shadow of a rounded rectangle, drawn as `layers` rounded rectangles that grow by
// `blur` in steps, so it renders the same on every scene-graph backend (a wide blur takes more
// layers, so that its steps do not show). Place it behind its shape with the shape's size;
// `color`'s alpha is the shadow's strength under the shape.
Item {
    id: shadow
    property color color: "black"
    property real blur: 8
    property real cornerRadius: 0
    property real offsetX: 0
    property real offsetY: 0
    property int layers: 6
    // Each layer's alpha, so that all layers over one point add up to the colour's alpha.
    readonly property real layerAlpha: 1 - Math.pow(1 - Math.max(0, Math.min(1, color.a)), 1 / layers)

    visible: color.a > 0
    Repeater {
        model: shadow.layers
        delegate: Rectangle {
            id: layer
            required property int index
            readonly property real grow: shadow.blur * (layer.index + 1) / shadow.layers
            x: shadow.offsetX - layer.grow
            y: shadow.offsetY - layer.grow
            width: shadow.width + 2 * layer.grow
            height: shadow.height + 2 * layer.grow
            radius: shadow.cornerRadius + layer.grow
            color: Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b, shadow.layerAlpha)
        }
    }
}
