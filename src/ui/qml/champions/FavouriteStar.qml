pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The favourite-skin star: filled and lavender on the favourite, an outline otherwise, on a
// dark disc; its help says what the favourite does.
Rectangle {
    id: star
    property bool on: false
    property string help
    signal toggled()

    objectName: "star"
    implicitWidth: 26
    implicitHeight: 26
    radius: 13
    color: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.7)
    Accessible.role: Accessible.CheckBox
    Accessible.name: star.help
    Accessible.checked: star.on
    Accessible.onPressAction: star.toggled()

    PlainText {
        anchors.centerIn: parent
        text: star.on ? "★" : "☆"
        font.family: Theme.family
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: star.on ? Theme.lavender : Theme.text
    }
    HoverHandler { id: starHover }
    HelpTip { shown: starHover.hovered && star.help.length > 0; text: star.help }
    // An area, which takes the press, so a tile under the star never sees the click.
    MouseArea {
        anchors.fill: parent
        onClicked: star.toggled()
    }
}
