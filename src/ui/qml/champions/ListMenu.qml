import QtQuick
import QtQuick.Controls
import Tovlin

// The pick-list entry of a champion's menu: add to, or remove from, the position's list; the
// entry is disabled while the list has no free place for it.
Popup {
    id: menu
    property var champion: null
    property var toggle: null
    signal chosen(var toggle)

    padding: 4
    background: Rectangle { radius: 10; color: Theme.popover; border.width: 1; border.color: Theme.line }
    contentItem: Rectangle {
        objectName: "listMenuEntry"
        implicitWidth: entry.implicitWidth + 24
        implicitHeight: 28
        radius: 6
        color: hover.hovered && menu.toggle && menu.toggle.enabled ? Theme.raised : "transparent"
        PlainText {
            id: entry
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            text: menu.toggle ? menu.toggle.title : ""
            font: Theme.captionFont
            color: menu.toggle && menu.toggle.enabled ? Theme.text : Theme.textFaint
        }
        HoverHandler { id: hover }
        TapHandler {
            enabled: !!menu.toggle && menu.toggle.enabled
            onTapped: {
                const toggle = menu.toggle
                menu.close()
                menu.chosen(toggle)
            }
        }
    }
}
