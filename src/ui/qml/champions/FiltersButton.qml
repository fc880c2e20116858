pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The Filters button with the number of chosen classes; it opens the class checkboxes and
// "Clear filters".
Item {
    id: filters
    property var list: ({})
    property var screen: null
    readonly property alias popup: popup

    implicitWidth: button.implicitWidth
    implicitHeight: 24
    // The toolbar rearranges when the first class is chosen; a hidden button's pop-up goes.
    onVisibleChanged: if (!visible) popup.close()

    Rectangle {
        id: button
        objectName: "filtersButton"
        anchors.fill: parent
        implicitWidth: label.implicitWidth + 16
        radius: 7
        color: Theme.well
        border.width: 1
        border.color: (filters.list.filterCount || 0) > 0 ? Theme.lavender : Theme.line
        Accessible.role: Accessible.Button
        Accessible.name: label.text
        PlainText {
            id: label
            anchors.centerIn: parent
            text: (filters.list.filtersTitle || "") + ((filters.list.filterCount || 0) > 0 ? " · " + filters.list.filterCount : "")
            font.family: Theme.family
            font.pixelSize: 11
            color: Theme.textSecondary
        }
        TapHandler { onTapped: popup.opened ? popup.close() : popup.open() }
    }

    Popover {
        id: popup
        objectName: "filtersPopup"
        y: filters.height + 6
        padding: 10
        background: Rectangle { radius: 12; color: Theme.popover; border.width: 1; border.color: Theme.line }
        contentItem: ColumnLayout {
            spacing: 6
            Repeater {
                model: filters.list.classes || null
                ClassCheck { onFlipped: (key, on) => filters.screen.browse("class", { value: key, on: on }) }
            }
            PlainText {
                objectName: "popupClear"
                readonly property bool enabled: (filters.list.filterCount || 0) > 0
                text: filters.list.clear || ""
                font: Theme.captionFont
                color: enabled ? Theme.lavender : Theme.textFaint
                TapHandler { enabled: parent.enabled; onTapped: filters.screen.browse("clear") }
            }
        }
    }

    // One class's checkbox; a click asks for the other state.
    component ClassCheck: RowLayout {
        id: check
        required property string key
        required property string title
        required property bool on
        signal flipped(string key, bool on)
        objectName: "classCheck." + key
        spacing: 8
        Rectangle {
            width: 14
            height: 14
            radius: 3
            color: check.on ? Theme.lavender : "transparent"
            border.width: 1
            border.color: check.on ? Theme.lavender : Theme.textTertiary
            PlainText {
                anchors.centerIn: parent
                visible: check.on
                text: "✓"
                font.pixelSize: 10
                color: Theme.background
            }
        }
        PlainText { text: check.title; font: Theme.captionFont }
        Accessible.role: Accessible.CheckBox
        Accessible.name: check.title
        Accessible.checked: check.on
        TapHandler { onTapped: check.flipped(check.key, !check.on) }
    }
}
