pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// A pop-up choice at its natural size: the current option's title with the menu's chevron; a
// click opens the options, each named `prefix` and its key.
AbstractButton {
    id: picker
    property KeyedListModel options: null
    property string current
    property string prefix
    signal chosen(string key)

    readonly property string currentTitle: {
        const list = picker.options
        if (optionsChanges.revision < 0 || !list) return ""
        const at = list.indexOf(picker.current)
        return at >= 0 ? String(list.get(at).title) : ""
    }
    // A language change renames the options in place.
    ListRevision {
        id: optionsChanges
        target: picker.options
    }

    hoverEnabled: true
    font: Theme.captionFont
    leftPadding: 10
    rightPadding: 10
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 28
    Accessible.role: Accessible.ComboBox
    Accessible.description: picker.currentTitle
    onClicked: menu.toggle()

    background: Rectangle {
        radius: 8
        color: picker.hovered ? Theme.raised : Theme.well
        border.width: 1
        border.color: Theme.line
    }
    contentItem: RowLayout {
        spacing: 6
        PlainText { objectName: "pickerTitle"; text: picker.currentTitle; font: picker.font; color: Theme.text }
        PlainText {
            text: Icons.glyph("chevron.down")
            font.family: Icons.family
            font.pixelSize: 14
            color: Theme.textSecondary
            Accessible.ignored: true
        }
    }

    PopoverMenu {
        id: menu
        objectName: "pickerMenu"
        fromParent: true
        y: picker.height
        Repeater {
            model: picker.options
            delegate: PlainMenuItem {
                id: entry
                required property string key
                required property string title
                objectName: picker.prefix + entry.key
                text: entry.title
                ticked: entry.key === picker.current
                tickColumn: true
                onTriggered: if (entry.key !== picker.current) picker.chosen(entry.key)
            }
        }
    }
}
