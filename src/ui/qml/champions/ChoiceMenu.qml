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
    // The borderless look with 12 pt text and the name in semibold.
    property bool plain: false
    // The lead-in of the long form; empty, or `brief`: the name alone.
    property string lead
    property bool brief: false
    // The natural widths of the two forms.
    readonly property real shortWidth: label.implicitWidth + (menu.plain ? 20 : 26)
    readonly property real longWidth: shortWidth + (menu.lead.length > 0 ? leadText.implicitWidth : 0)
    property string help
    signal chosen(string key)

    function currentTitle() {
        if (!entries) return ""
        const i = entries.indexOf(current)
        return i < 0 ? "" : entries.get(i).title
    }

    implicitWidth: button.implicitWidth
    implicitHeight: 24
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: menu.help.length > 0 ? menu.help : label.text
    Accessible.description: label.text

    Rectangle {
        id: button
        objectName: "menuButton"
        anchors.fill: parent
        implicitWidth: menu.lead.length > 0 && !menu.brief ? menu.longWidth : menu.shortWidth
        radius: 7
        color: tap.pressed ? Theme.raised : menu.plain ? "transparent" : Theme.well
        border.width: menu.plain ? 0 : 1
        border.color: Theme.line
        Row {
            id: labels
            x: menu.plain ? 4 : 8
            anchors.verticalCenter: parent.verticalCenter
            // The long form's lead-in ("Group by:") in the secondary colour before the name.
            PlainText {
                id: leadText
                objectName: "menuLead"
                visible: menu.lead.length > 0 && !menu.brief
                text: menu.lead + ": "
                font.family: Theme.family
                font.pixelSize: menu.plain ? 12 : 11
                color: Theme.textSecondary
            }
            PlainText {
                id: label
                text: menu.title.length > 0 ? menu.title : menu.currentTitle()
                font.family: Theme.family
                font.pixelSize: menu.plain ? 12 : 11
                font.weight: menu.plain ? Font.DemiBold : Font.Normal
                color: menu.plain ? Theme.text : Theme.textSecondary
            }
        }
        PlainText {
            anchors.right: parent.right
            anchors.rightMargin: menu.plain ? 4 : 7
            anchors.verticalCenter: parent.verticalCenter
            text: Icons.glyph("chevron.down")
            font.family: Icons.family
            font.pixelSize: 11
            color: Theme.textTertiary
        }
        HoverHandler { id: buttonHover }
        HelpTip { shown: buttonHover.hovered && menu.help.length > 0; text: menu.help }
        TapHandler { id: tap; onTapped: popup.toggle() }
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
