pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The pick's playing tips (a fold record): the label with their count and a chevron. In full
// the first tip shows, every tip while the stored open state is on (a click flips it); compact,
// a click opens all of them in a popover.
BuildSection {
    id: block
    objectName: "tipsBlock"
    property var tips: null
    property bool compact: false
    property var panel: null
    property bool popoverOpen: false
    // The card the popover stays inside, so that it covers nothing beyond it.
    property Item popoverBounds: null
    readonly property var store: panel?.tips ?? null
    readonly property bool open: store?.allyOpen ?? false
    readonly property list<string> rows: tips?.rows ?? []

    visible: rows.length > 0
    title: tips?.title ?? ""

    Disclosure {
        Layout.fillWidth: true
        title: block.tips?.line ?? ""
        lines: block.rows
        open: block.open
        popover: block.compact
        popoverShown: block.popoverOpen
        closedCount: 1
        titleFont: Qt.font({ family: Theme.subheadlineFont.family, pixelSize: Theme.subheadlineFont.pixelSize, weight: Font.Bold })
        lineFont: Theme.subheadlineFont
        arrowed: true
        popoverBounds: block.popoverBounds
        headerName: "tipsLabel"
        chevronName: "tipsChevron"
        popoverName: "tipsPopover"
        lineName: "tipRow"
        onFlipped: block.flip()
        onPopoverClosed: block.popoverOpen = false
    }

    function flip() {
        if (compact) popoverOpen = !popoverOpen
        else if (store) store.allyOpen = !open
    }
}
