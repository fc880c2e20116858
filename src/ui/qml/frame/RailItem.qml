import QtQuick
import QtQuick.Controls
import Tovlin

// One page button of the rail: 40 x 40, the selection backdrop on the current page.
AbstractButton {
    id: item
    property string page
    property string title
    property bool current: false
    property string dot: ""  // a tint word, or empty for no dot

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    ToolTip.visible: hovered && title.length > 0
    ToolTip.text: title
    Accessible.name: title
    Accessible.role: Accessible.PageTab
    Accessible.selected: current

    background: Rectangle {
        radius: 8
        color: item.current ? Theme.selected : "transparent"
        border.width: item.current ? 1 : 0
        border.color: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.3)
    }
    contentItem: Item {
        // The page's symbol comes from the shared icon table; until then its initial.
        Text {
            anchors.centerIn: parent
            text: item.title.length > 0 ? item.title.charAt(0) : ""
            font: Theme.headingFont
            color: item.current ? Theme.text : Theme.textSecondary
        }
    }
    Rectangle {
        objectName: "railDot"
        visible: item.dot.length > 0
        width: 7
        height: 7
        radius: 3.5
        x: parent.width - 6 - width / 2
        y: 6 - height / 2
        color: Theme.tint(item.dot)
    }
}
