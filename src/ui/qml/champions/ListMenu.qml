pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The pick-list entry of a champion's menu: add to, or remove from, the position's list; the
// entry is disabled while the list has no free place for it.
Popover {
    id: menu
    property int champion: 0
    property var toggle: null
    signal chosen(var toggle)

    padding: 4
    background: Rectangle { radius: 10; color: Theme.popover; border.width: 1; border.color: Theme.line }
    contentItem: Entry {
        toggle: menu.toggle
        onPicked: {
            const toggle = menu.toggle
            menu.close()
            menu.chosen(toggle)
        }
    }

    // The one entry: the toggle's title, dimmed and inert while it is not enabled.
    component Entry: Rectangle {
        id: entry
        property var toggle: null
        readonly property bool usable: toggle !== null && toggle.enabled
        signal picked()
        objectName: "listMenuEntry"
        implicitWidth: label.implicitWidth + 24
        implicitHeight: 28
        radius: 6
        Accessible.role: Accessible.MenuItem
        Accessible.name: label.text
        Accessible.description: entry.toggle && entry.toggle.help ? entry.toggle.help : ""
        color: hover.hovered && entry.usable ? Theme.raised : "transparent"
        PlainText {
            id: label
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            text: entry.toggle ? entry.toggle.title : ""
            font: Theme.captionFont
            color: entry.usable ? Theme.text : Theme.textFaint
        }
        HoverHandler { id: hover }
        // The remove entry's own text as its help; the add entry has none.
        HelpTip { shown: hover.hovered && !!entry.toggle && !!entry.toggle.help; text: entry.toggle && entry.toggle.help ? entry.toggle.help : "" }
        TapHandler {
            enabled: entry.usable
            onTapped: entry.picked()
        }
    }
}
