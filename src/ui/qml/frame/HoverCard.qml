import QtQuick
import QtQuick.Controls
import Tovlin

// A card that pops up beside its anchor after the pointer has rested on it for 0.35 s (at once
// under reduced motion), or when the anchor takes keyboard focus; it goes when the pointer
// leaves and no focus wants it. Lay it over the anchor (anchors.fill: parent).
Item {
    id: hover
    property bool reduced: Theme.reduced
    property bool focusable: false
    property Component card: null

    readonly property bool hovering: pointer.hovered
    property bool focusWish: false
    property bool shown: false
    readonly property bool wanted: hovering || focusWish
    // The card is made the first time it is wanted: most anchors are never rested on.
    readonly property bool cardWanted: shown && card !== null

    activeFocusOnTab: focusable
    Keys.onSpacePressed: if (focusable) shown = true

    onActiveFocusChanged: focusWish = activeFocus ? true : (focusWish && shown)
    onShownChanged: if (!shown && !activeFocus) focusWish = false
    onCardWantedChanged: if (cardWanted) cardLoader.active = true
    onWantedChanged: {
        if (wanted) {
            delay.interval = reduced ? 0 : 350
            delay.restart()
        } else {
            delay.stop()
            shown = false
        }
    }

    HoverHandler { id: pointer }
    Timer {
        id: delay
        onTriggered: hover.shown = true
    }

    Loader {
        id: cardLoader
        active: false
        sourceComponent: Popup {
            id: popup
            objectName: "hoverCardPopup"
            parent: hover
            visible: hover.cardWanted
            x: hover.width + 10
            y: (hover.height - height) / 2
            width: 280
            padding: 14
            closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
            onClosed: hover.shown = false
            // The card made from its component and sized as a loader sizes its item (a
            // loader cannot make a component bound to its file).
            contentItem: Item {
                Repeater {
                    model: 1
                    delegate: hover.card
                    onItemAdded: (index, item) => {
                        const slot = item.parent
                        slot.implicitWidth = Qt.binding(() => item.implicitWidth)
                        slot.implicitHeight = Qt.binding(() => item.implicitHeight)
                        item.width = Qt.binding(() => slot.width)
                        item.height = Qt.binding(() => slot.height)
                    }
                }
            }
            background: Item {
                // The arrow on the edge toward the anchor.
                Rectangle {
                    width: 10
                    height: 10
                    rotation: 45
                    x: -5
                    y: parent.height / 2 - 5
                    color: Theme.popover
                    border.width: 1
                    border.color: Theme.line
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 10
                    color: Theme.popover
                    border.width: 1
                    border.color: Theme.line
                }
                Rectangle {  // covers the arrow's inner half of the border
                    width: 2
                    height: 12
                    x: 0
                    y: parent.height / 2 - 6
                    color: Theme.popover
                }
            }
        }
    }
}
