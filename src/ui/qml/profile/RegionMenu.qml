pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The search's region: the region shown with the menu's chevron, as the other pickers look; a
// click opens the regions, each named "region_" and its code.
AbstractButton {
    id: picker
    property var regions: []
    property string currentText
    signal chosen(string region)

    hoverEnabled: true
    leftPadding: 10
    rightPadding: 10
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 28
    Accessible.role: Accessible.ComboBox
    Accessible.description: picker.currentText
    onClicked: menu.toggle()

    background: Rectangle {
        radius: 8
        color: picker.hovered ? Theme.raised : Theme.well
        border.width: 1
        border.color: Theme.line
    }
    contentItem: RowLayout {
        spacing: 6
        PlainText { objectName: "pickerTitle"; text: picker.currentText; font: Theme.captionFont; color: Theme.text }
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
        fromParent: true
        y: picker.height
        Repeater {
            model: picker.regions
            delegate: PlainMenuItem {
                id: entry
                required property string modelData
                objectName: "region_" + entry.modelData
                text: entry.modelData
                ticked: entry.modelData === picker.currentText
                tickColumn: true
                onTriggered: if (entry.modelData !== picker.currentText) picker.chosen(entry.modelData)
            }
        }
    }
}
