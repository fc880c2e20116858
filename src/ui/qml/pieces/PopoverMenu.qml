pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// Every menu of the views: as wide as its widest entry asks, within the window less its
// margins (the style's menu keeps one width whatever its entries say). Its entries are
// buttons, which take their press for themselves: nothing beneath the menu sees it.
Menu {
    id: menu
    // The window's width less the margins on both sides.
    readonly property real room: Overlay.overlay ? Math.max(0, Overlay.overlay.width - 2 * menu.margins) : Infinity
    readonly property real widestEntry: {
        let widest = 0
        for (let i = 0; i < menu.count; ++i) {
            const entry = menu.itemAt(i)
            if (entry && entry.visible) widest = Math.max(widest, entry.implicitWidth)
        }
        return widest
    }

    // A menu opened by a press on its parent: that press is the parent's (which toggles it),
    // not a press outside.
    property bool fromParent: false
    closePolicy: fromParent ? Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
                            : Popup.CloseOnEscape | Popup.CloseOnPressOutside

    function toggle() { if (menu.opened) menu.close(); else menu.open() }
    // Its first frame open is at its full size.
    onAboutToShow: PopupContents.layOut(menu.contentItem)

    margins: 8
    width: Math.min(menu.widestEntry > 0 ? menu.widestEntry + menu.leftPadding + menu.rightPadding : menu.implicitWidth,
                    menu.room)
}
