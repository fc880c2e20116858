pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// One chroma of a skin tile: a 10 wide dot in the chroma's colour (a hollow haze ring without
// one), 2 inside a lavender ring when the chroma is owned; its help is the chroma's name.
Item {
    id: dot
    property var color: null
    property bool owned: false
    property string name

    objectName: "chromaDot"
    implicitWidth: 14
    implicitHeight: 14

    Rectangle {
        x: 2
        y: 2
        width: 10
        height: 10
        radius: 5
        color: dot.color ? dot.color : "transparent"
        border.width: dot.color ? 0 : 1.5
        border.color: Theme.textSecondary
    }
    // The owned ring, its 1.5 stroke centred on the padded circle's edge.
    Rectangle {
        objectName: "chromaOwnedRing"
        x: -0.75
        y: -0.75
        width: parent.width + 1.5
        height: parent.height + 1.5
        radius: width / 2
        visible: dot.owned
        color: "transparent"
        border.width: 1.5
        border.color: Theme.lavender
    }
    HoverHandler { id: dotHover }
    HelpTip { shown: dotHover.hovered; text: dot.name }
}
