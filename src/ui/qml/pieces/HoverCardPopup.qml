pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// A hover card's popup: beside the anchor (after it, or before it when the window ends first),
// with the arrow on the edge toward it, the card's content inside; it shows while the hover
// card wants it.
Popover {
    id: popup
    required property HoverCard hover
    // Before the anchor: there is no room for the card after it.
    property bool before: false
    objectName: "hoverCardPopup"
    parent: popup.hover
    visible: popup.hover.cardWanted
    x: popup.before ? -popup.width - 10 : popup.hover.width + 10
    y: (popup.hover.height - popup.height) / 2
    preferredWidth: 280
    padding: popup.hover.panelLook ? 12 : 14
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
    onAboutToShow: {
        const end = popup.hover.mapToItem(null, popup.hover.width + 10 + popup.width, 0).x
        const start = popup.hover.mapToItem(null, -10 - popup.width, 0).x
        popup.before = end > popup.hover.Window.width && start >= 0
    }
    onClosed: popup.hover.shown = false
    contentItem: BoundLoader {
        sourceComponent: popup.hover.card
    }
    background: Item {
        // The arrow on the edge toward the anchor.
        Rectangle {
            width: 10
            height: 10
            rotation: 45
            x: popup.before ? parent.width - 5 : -5
            y: parent.height / 2 - 5
            color: popup.hover.panelLook ? Theme.card : Theme.popover
            border.width: 1
            border.color: Theme.line
        }
        Rectangle {
            anchors.fill: parent
            visible: !popup.hover.panelLook
            radius: 10
            color: Theme.popover
            border.width: 1
            border.color: Theme.line
        }
        Panel {
            objectName: "hoverCardPanel"
            anchors.fill: parent
            visible: popup.hover.panelLook
        }
        Rectangle {  // covers the arrow's inner half of the border
            width: 2
            height: 12
            x: popup.before ? parent.width - 2 : 0
            y: parent.height / 2 - 6
            visible: !popup.hover.panelLook
            color: Theme.popover
        }
    }
}
