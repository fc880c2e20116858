pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// An ability's icon button with its key cap at the corner; the chosen one is lit with a ring.
Item {
    id: button
    property var ability: ({})
    property bool picked: false
    property real size: 56
    signal clicked()

    objectName: "abilityButton." + ability.key
    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Button
    Accessible.name: ability.label || ability.name
    Accessible.selected: picked
    Accessible.onPressAction: button.clicked()

    // The icon keeps its size when the button is stretched across a row.
    Item {
        anchors.centerIn: button
        width: button.size
        height: button.size
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: 14
            visible: button.picked
            color: "transparent"
            border.width: 2
            border.color: Theme.lavender
        }
        Icon {
            anchors.centerIn: parent
            size: button.size
            source: button.ability.icon || ""
            opacity: button.picked ? 1 : 0.7
        }
        KeyCap {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: -4
            text: button.ability.key
        }
    }
    TapHandler { onTapped: button.clicked() }
}
