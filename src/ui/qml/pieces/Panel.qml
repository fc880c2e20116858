pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The card look: skin "a" is a solid card (its ground as a top-to-bottom gradient when it is
// the card colour) casting a soft shadow, with a thin edge that fades from a faint white to
// the edge colour; skin "b" is the glass look with a rounder corner: the glass tint alone, with
// no shadow and no edge. Place it behind the content.
Item {
    id: panel
    property color ground: Theme.card
    property real cornerRadius: 16
    property string skin: Theme.skin
    readonly property bool cardGround: Qt.colorEqual(ground, Theme.card)

    Shadow {
        objectName: "cardShadow"
        anchors.fill: parent
        visible: panel.skin !== "b"
        color: Qt.rgba(0, 0, 0, 0.35)
        blur: 18
        offsetY: 12
        cornerRadius: panel.cornerRadius
    }
    // The edge: the gradient shows as a one-point ring around the fill.
    Rectangle {
        objectName: "cardEdge"
        anchors.fill: parent
        visible: panel.skin !== "b"
        radius: panel.cornerRadius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0.08) }
            GradientStop { position: 1; color: Theme.cardEdge }
        }
        Rectangle {
            objectName: "cardFill"
            anchors.fill: parent
            anchors.margins: 1
            radius: panel.cornerRadius - 1
            color: panel.ground
            gradient: panel.cardGround ? cardGradient : null
            Gradient {
                id: cardGradient
                GradientStop { position: 0; color: Theme.cardTop }
                GradientStop { position: 1; color: Theme.cardBottom }
            }
        }
    }
    Glass {
        anchors.fill: parent
        visible: panel.skin === "b"
        radius: panel.cornerRadius + 4
        // Under glass every card has the same ground, whatever it was asked for.
        opaque: Theme.card
    }
}
