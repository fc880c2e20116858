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
    readonly property int count: filters.list.filterCount || 0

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
        border.color: Theme.line
        Accessible.role: Accessible.Button
        Accessible.name: (filters.list.filtersTitle || "") + (filters.count > 0 ? " " + filters.count : "")
        // "Filters", then the number of chosen classes as a chip.
        Row {
            id: label
            anchors.centerIn: parent
            spacing: 5
            PlainText {
                anchors.verticalCenter: parent.verticalCenter
                text: filters.list.filtersTitle || ""
                font.family: Theme.family
                font.pixelSize: 11
                color: Theme.textSecondary
            }
            TierChip {
                objectName: "filterCount"
                visible: filters.count > 0
                anchors.verticalCenter: parent.verticalCenter
                tier: 1
                text: String(filters.count)
            }
        }
        TapHandler { onTapped: popup.toggle() }
    }

    // The class checkboxes in two columns and "Clear filters", under the title and the
    // class header.
    Popover {
        id: popup
        objectName: "filtersPopup"
        y: filters.height + 6
        width: 316
        padding: 16
        // The arrow, its tip on the button's bottom edge over the button's middle: a square
        // turned on its corner, its lower half under the ground, the border's line over its
        // base covered.
        background: Item {
            readonly property real arrowX: Math.max(12, Math.min(width - 12, filters.width / 2))
            readonly property real reach: popup.y - filters.height
            Rectangle {
                objectName: "filtersArrow"
                x: parent.arrowX - width / 2
                y: -height / 2
                width: parent.reach * Math.SQRT2
                height: width
                rotation: 45
                color: Theme.popover
                border.width: 1
                border.color: Theme.line
            }
            Rectangle {
                anchors.fill: parent
                radius: 12
                color: Theme.popover
                border.width: 1
                border.color: Theme.line
            }
            Rectangle {
                x: parent.arrowX - width / 2
                y: 0
                width: 2 * parent.reach - 2
                height: 2
                color: Theme.popover
            }
        }
        contentItem: ColumnLayout {
            spacing: 12
            PlainText {
                objectName: "filtersTitle"
                text: filters.list.filtersTitle || ""
                font: Theme.headlineFont
            }
            CaptionText {
                objectName: "classHeader"
                text: Texts.label("champions.classHeader").toUpperCase()
            }
            GridLayout {
                objectName: "classGrid"
                Layout.fillWidth: true
                columns: 2
                rowSpacing: 7
                columnSpacing: 8
                Repeater {
                    model: filters.list.classes || null
                    ClassCheck {
                        Layout.fillWidth: true
                        Layout.minimumWidth: 10
                        onFlipped: (key, on) => filters.screen.browse("class", { value: key, on: on })
                    }
                }
            }
            PlainText {
                objectName: "popupClear"
                readonly property bool enabled: filters.count > 0
                text: filters.list.clear || ""
                font: Theme.captionFont
                color: enabled ? Theme.lavender : Theme.textFaint
                Accessible.role: Accessible.Button
                Accessible.name: text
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
        PlainText { text: check.title; font: Theme.bodyFont; elide: Text.ElideRight; Layout.fillWidth: true }
        Accessible.role: Accessible.CheckBox
        Accessible.name: check.title
        Accessible.checked: check.on
        TapHandler { onTapped: check.flipped(check.key, !check.on) }
    }
}
