pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// Every pop-up of the views: a press inside it stays inside it, and it stays inside the
// window, no wider than the window less its margins. `preferredWidth` is its width where the
// window has room (0: as wide as its content).
Popup {
    id: popover
    property real preferredWidth: 0
    // The window's width less the margins on both sides.
    readonly property real room: Overlay.overlay ? Math.max(0, Overlay.overlay.width - 2 * popover.margins) : Infinity

    margins: 8
    width: Math.min(popover.preferredWidth > 0 ? popover.preferredWidth : popover.implicitWidth, popover.room)
    // Its opener's toggle: the press on the opener has closed it already (a press outside), so
    // the tap that follows that press does not open it again.
    property double closedAt: 0
    onClosed: popover.closedAt = Date.now()
    // Its first frame open is at its full size.
    onAboutToShow: PopupContents.layOut(popover.contentItem)
    function toggle() {
        if (popover.opened) popover.close()
        else if (Date.now() - popover.closedAt > 300) popover.open()
    }
    // Escape closes it wherever the keys' focus is.
    Shortcut {
        sequence: "Escape"
        enabled: popover.opened
        onActivated: popover.close()
    }

    // An entry's tap handler takes a press only passively, and the delivery goes on to the
    // handlers of the items beneath the pop-up, whose taps would fire too. This one, on the
    // pop-up's ground (under its entries), takes the press exclusively when no entry did, which
    // ends it here; it takes no press from an entry that grabbed one and yields to any that asks.
    TapHandler {
        objectName: "popoverSeal"
        parent: popover.background
        gesturePolicy: TapHandler.WithinBounds
        grabPermissions: PointerHandler.ApprovesTakeOverByAnything
        acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton
    }
}
