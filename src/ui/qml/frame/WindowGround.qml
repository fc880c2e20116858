import QtQuick
import Tovlin

// The window's ground: the gradient from the surface colour down to the low background, or
// under the glass look the plain background (its art is drawn over it).
Rectangle {
    id: ground
    property string skin: Theme.skin
    gradient: Gradient {
        GradientStop { position: 0; color: ground.skin === "b" ? Theme.background : Theme.surface }
        GradientStop { position: 1; color: ground.skin === "b" ? Theme.background : Theme.backgroundLow }
    }
}
