import QtQuick
import Tovlin

// The card look: skin "a" is a solid card (its ground as a top-to-bottom gradient when it is
// the card colour) with a thin edge; skin "b" is the glass look with a rounder corner.
Item {
    id: panel
    property color ground: Theme.card
    property real cornerRadius: 16
    property string skin: "a"
    readonly property bool cardGround: Qt.colorEqual(ground, Theme.card)

    Rectangle {
        anchors.fill: parent
        visible: panel.skin !== "b"
        radius: panel.cornerRadius
        color: panel.ground
        gradient: panel.cardGround ? cardGradient : null
        border.width: 1
        border.color: Theme.cardEdge
        Gradient {
            id: cardGradient
            GradientStop { position: 0; color: Theme.cardTop }
            GradientStop { position: 1; color: Theme.cardBottom }
        }
    }
    Glass {
        anchors.fill: parent
        visible: panel.skin === "b"
        radius: panel.cornerRadius + 4
        opaque: panel.ground
    }
}
