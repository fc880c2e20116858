pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// An ability's icon button with its key cap over the bottom-right corner; the chosen one is at
// full strength with a lavender ring and glow, the others faded. Hovering it shows the
// ability's card: its title, its numbers and its description.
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
        BlurredShadow {
            objectName: "abilityGlow"
            anchors.fill: parent
            visible: button.picked
            color: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.45)
            blur: 11
            cornerRadius: button.size / 5
        }
        Icon {
            anchors.centerIn: parent
            size: button.size
            source: button.ability.icon || ""
            opacity: button.picked ? 1 : 0.7
        }
        // A 2 wide ring centred on the icon's outline.
        Rectangle {
            objectName: "abilityRing"
            x: -1
            y: -1
            width: parent.width + 2
            height: parent.height + 2
            radius: button.size / 5 + 1
            visible: button.picked
            color: "transparent"
            border.width: 2
            border.color: Theme.lavender
        }
        KeyCap {
            x: parent.width - width + 6
            y: parent.height - height + 6
            text: button.ability.key
        }
    }
    HoverCard {
        anchors.fill: parent
        card: Component {
            AbilityText {
                objectName: "abilityCard"
                width: 320
                ability: button.ability
            }
        }
    }
    TapHandler { onTapped: button.clicked() }
}
