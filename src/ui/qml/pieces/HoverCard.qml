pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A card that pops up beside its anchor after the pointer has rested on it for 0.35 s (at once
// under reduced motion), or when the anchor takes keyboard focus; it goes when the pointer
// leaves and no focus wants it. Lay it over the anchor (anchors.fill: parent).
Item {
    id: hover
    property bool reduced: Theme.reduced
    property bool focusable: false
    property Component card: null
    // The panel card look (card ground, radius 16, 12 padding) in place of the popover's, for a
    // card whose own look is the panel card's (the champion's list of changes).
    property bool panelLook: false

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
    onCardWantedChanged: if (hover.cardWanted && !cardLoader.item) cardLoader.setSource("HoverCardPopup.qml", { hover: hover })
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

    // The card's popup, loaded by address (a bound inline component cannot go through a Loader
    // on Qt 6.4).
    Loader { id: cardLoader }
}
