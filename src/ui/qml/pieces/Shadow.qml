import QtQuick
import Tovlin

// A soft shadow of a rounded rectangle, drawn as `layers` rounded rectangles that grow by
// `blur` in steps, so it renders the same on every scene-graph backend (a wide blur takes more
// layers, so that its steps do not show). The steps are painted once into one stretched picture.
// Place it behind its shape with the shape's size; `color`'s alpha is the shadow's strength
// under the shape.
ShadowPatch {
    visible: color.a > 0
}
