pragma ComponentBehavior: Bound
// A bar centred on zero: a positive value grows to the left (our side) in lavender, a negative
// one to the right; `scale` is the fill length for a value of 1. The caller keeps |value| ≤ 1.
import QtQuick
import Tovlin

Item {
    id: root
    property real value: 0
    property real scale: 40

    implicitWidth: 80
    implicitHeight: 8
    Accessible.ignored: true

    Rectangle { anchors.centerIn: parent; width: root.width; height: 4; radius: 2; color: Theme.line }
    Rectangle {
        objectName: "fill"
        width: Math.abs(root.value) * root.scale
        height: 4
        radius: 2
        y: (root.height - height) / 2
        x: (root.width - width) / 2 - root.value * root.scale / 2
        color: root.value > 0 ? Theme.lavender : Theme.textSecondary
    }
    Rectangle { anchors.centerIn: parent; width: 1; height: 8; color: Theme.textFaint }
}
