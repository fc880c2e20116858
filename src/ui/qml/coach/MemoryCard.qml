pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// Earlier advice: the first three earlier overviews, and from four on a button that opens
// the list of up to twelve.
Card {
    implicitWidth: 0
    Layout.fillWidth: true
    id: card
    objectName: "memoryCard"
    property var page: null
    property var memory: ({})
    // The popover with all earlier overviews is open (the page's state).
    property bool allShown: false

    spacing: 8

    onAllShownChanged: if (allShown) popover.open(); else popover.close()

    RowLayout {
        Layout.fillWidth: true
        BlockTitle { title: card.memory.title || "" }
        Item { Layout.fillWidth: true }
        Text {
            id: allButton
            objectName: "memoryAll"
            visible: !!card.memory.all
            text: card.memory.all || ""
            textFormat: Text.PlainText
            font.family: Theme.family
            font.pixelSize: 12
            color: Theme.lavender
            Accessible.role: Accessible.Button
            Accessible.name: text
            Accessible.onPressAction: card.allShown = true
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: card.allShown = true
            }
            Popover {
                id: popover
                objectName: "memoryPopover"
                x: allButton.width - width
                y: allButton.height + 6
                preferredWidth: 340
                padding: 16
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
                onClosed: card.allShown = false
                background: Rectangle { radius: 12; color: Theme.popover; border.width: 1; border.color: Theme.line }
                // A positioner: the rows go when the popover closes, with no layout arranging them.
                contentItem: Column {
                    spacing: 8
                    Repeater {
                        model: popover.visible ? card.memory.rows : null
                        MemoryRow {
                            required property var model
                            width: parent ? parent.width : 0
                            row: model
                        }
                    }
                }
            }
        }
    }
    CoachText {
        objectName: "memoryEmpty"
        visible: !!card.memory.empty
        text: card.memory.empty || ""
        font.pixelSize: 13
        color: Theme.textSecondary
    }
    // A positioner: the rows go with the overviews, with no layout arranging them.
    Column {
        id: memoryRows
        visible: memoryRowItems.count > 0
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: 8
        Repeater {
            id: memoryRowItems
            model: card.memory.rows || null
            MemoryRow {
                required property var model
                required property int index
                visible: index < 3
                width: memoryRows.width
                row: model
            }
        }
    }
    CoachText {
        text: card.memory.local || ""
        color: Theme.textSecondary
    }
}
