pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The small round "×" that removes a champion from a list; `help` is its tooltip and name.
Rectangle {
    id: button
    property string help
    signal activated()

    implicitWidth: 16
    implicitHeight: 16
    radius: 8
    color: Theme.text
    Accessible.role: Accessible.Button
    Accessible.name: help
    Accessible.onPressAction: button.activated()

    PlainText {
        anchors.centerIn: parent
        text: "×"
        font.family: Theme.family
        font.pixelSize: 13
        font.weight: Font.Bold
        color: Theme.surface
    }
    TapHandler { onTapped: button.activated() }
    HoverHandler { id: hover }
    HelpTip { shown: hover.hovered; text: button.help }
}
