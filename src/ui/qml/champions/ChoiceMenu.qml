pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A compact menu button: its title (or the chosen entry's), and a pop-up of the keyed list of
// labelled entries with a mark at `current`; choosing an entry asks for it.
Item {
    id: menu
    property KeyedListModel entries: null
    property string current
    property string title
    property var hidden: []
    signal chosen(string key)

    function currentTitle() {
        if (!entries) return ""
        const i = entries.indexOf(current)
        return i < 0 ? "" : entries.get(i).title
    }

    implicitWidth: button.implicitWidth
    implicitHeight: 24
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: label.text

    Rectangle {
        id: button
        objectName: "menuButton"
        anchors.fill: parent
        implicitWidth: label.implicitWidth + 26
        radius: 7
        color: tap.pressed ? Theme.raised : Theme.well
        border.width: 1
        border.color: Theme.line
        PlainText {
            id: label
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            text: menu.title.length > 0 ? menu.title : menu.currentTitle()
            font.family: Theme.family
            font.pixelSize: 11
            color: Theme.textSecondary
        }
        PlainText {
            anchors.right: parent.right
            anchors.rightMargin: 7
            anchors.verticalCenter: parent.verticalCenter
            text: "▾"
            font.pixelSize: 9
            color: Theme.textTertiary
        }
        TapHandler { id: tap; onTapped: popup.open() }
    }

    Popover {
        id: popup
        objectName: "menuPopup"
        y: menu.height + 4
        padding: 4
        background: Rectangle { radius: 10; color: Theme.popover; border.width: 1; border.color: Theme.line }
        contentItem: ColumnLayout {
            spacing: 0
            Repeater {
                model: menu.entries
                MenuEntry {
                    current: menu.current
                    hidden: menu.hidden
                    onPicked: (key) => {
                        popup.close()
                        menu.chosen(key)
                    }
                }
            }
        }
    }

    // One entry of the pop-up, with the mark when it is the current one.
    component MenuEntry: Rectangle {
        id: entry
        required property string key
        required property string title
        property string current
        property var hidden: []
        signal picked(string key)
        objectName: "menuEntry." + key
        visible: hidden.indexOf(key) < 0
        Layout.fillWidth: true
        implicitWidth: entryLabel.implicitWidth + 40
        implicitHeight: 26
        radius: 6
        color: hover.hovered ? Theme.raised : "transparent"
        PlainText {
            x: 8
            anchors.verticalCenter: parent.verticalCenter
            text: entry.current === entry.key ? "✓" : ""
            font.pixelSize: 11
            color: Theme.lavender
        }
        PlainText {
            id: entryLabel
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            text: entry.title
            font: Theme.captionFont
        }
        HoverHandler { id: hover }
        TapHandler { onTapped: entry.picked(entry.key) }
    }
}
