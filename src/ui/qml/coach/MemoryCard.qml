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
                // The room on the side it opens to: it never covers its button, and its list
                // scrolls where that room is shorter than the list.
                property real room: Infinity
                // Opened under its button: the arrow on its top edge points at the button.
                property bool below: true
                x: allButton.width - width
                y: allButton.height + 6
                height: Math.min(implicitHeight, room)
                // Under its button where it fits there or where there is more room than above.
                function place() {
                    const ground = Overlay.overlay
                    if (!ground) return
                    const top = allButton.mapToItem(ground, 0, 0).y
                    const below = ground.height - top - allButton.height - 6 - popover.margins
                    const above = top - 6 - popover.margins
                    const under = popover.implicitHeight <= below || below >= above
                    popover.room = Math.max(0, under ? below : above)
                    popover.below = under
                    popover.y = under ? allButton.height + 6 : -Math.min(popover.implicitHeight, popover.room) - 6
                }
                onAboutToShow: place()
                onImplicitHeightChanged: if (visible) place()
                preferredWidth: 340
                padding: 16
                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
                onClosed: card.allShown = false
                background: Rectangle {
                    radius: 12
                    color: Theme.popover
                    border.width: 1
                    border.color: Theme.line
                    // The arrow: a turned square on the edge toward the button, its inner half
                    // covered by the ground so that only the point shows, edged like the card.
                    Rectangle {
                        objectName: "memoryArrow"
                        readonly property real middle: popover.width - allButton.width / 2
                        x: Math.max(14, Math.min(parent.width - 14, middle)) - width / 2
                        y: popover.below ? -height / 2 : parent.height - height / 2
                        width: 10
                        height: 10
                        rotation: 45
                        color: Theme.popover
                        border.color: Theme.line
                    }
                    Rectangle {
                        readonly property real middle: popover.width - allButton.width / 2
                        x: Math.max(14, Math.min(parent.width - 14, middle)) - width / 2
                        y: popover.below ? 1 : parent.height - 1 - height
                        width: 14
                        height: 7
                        color: Theme.popover
                    }
                }
                contentItem: Flickable {
                    objectName: "memoryList"
                    implicitHeight: contentHeight
                    contentWidth: width
                    // The column's own height (its only item).
                    contentHeight: contentItem.children.length > 0 ? contentItem.children[0].implicitHeight : 0
                    boundsBehavior: Flickable.StopAtBounds
                    interactive: contentHeight > height
                    clip: true
                    // A positioner: the rows go with the overviews, with no layout arranging them.
                    Column {
                        width: parent ? parent.width : 0
                        spacing: 8
                        Repeater {
                            model: card.memory.rows || null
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
