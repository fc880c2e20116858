pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// The player's stored games (a matches record): the full-folder notice, the hint, the
// recordings of no listed game, the filter bar, the trend tiles and champion chips, the rows
// (keyed by game id) with their recordings, and the opened game: inline under its row in the
// narrow layout, in a pane beside a 520-wide list in the wide one (the head then spans both,
// above them). Every choice goes to the shell's commands through `host`.
Item {
    id: page
    objectName: "matchesPage"
    property var matches: ({})
    property SnapshotHost host: null
    property bool wide: ProfileLayout.wide(width)
    // Whether the list and the pane take the wheel and drags; else they go to the page around.
    property bool scrollsItself: true

    readonly property var open: matches.open || null

    signal refused(string reason)

    function run(name, fields) {
        const reason = host ? host.command(name, fields || {}) : "not offered"
        if (reason.length > 0) page.refused(reason)
        return reason
    }

    // Where the wide layout's list and pane start: under the head, 8 apart.
    readonly property real bodyTop: page.wide ? head.height + 8 : 0

    // The wide layout's list column: on a panel card 520 wide, the list padded 8 inside it.
    Panel {
        objectName: "listCard"
        visible: page.wide
        anchors.left: page.left
        anchors.top: page.top
        anchors.topMargin: page.bodyTop
        anchors.bottom: page.bottom
        width: 520
    }
    ListView {
        id: list
        objectName: "matchList"
        anchors.left: page.left
        anchors.top: page.top
        anchors.bottom: page.bottom
        anchors.margins: page.wide ? 8 : 0
        anchors.topMargin: page.wide ? page.bodyTop + 8 : 0
        width: page.wide ? 520 - 16 : Math.min(page.width, 1240)
        clip: true
        interactive: page.scrollsItself
        spacing: page.wide ? 2 : 8
        boundsBehavior: Flickable.StopAtBounds
        // Only the rows in sight are made: a row made ahead of sight stands unplaced at the
        // list's start until it is laid out.
        cacheBuffer: 0
        model: page.matches.rows || null
        reuseItems: false
        ScrollBar.vertical: ScrollBar {}
        // The narrow head stands in the list's top margin, just above its first row (Qt 6.4
        // makes no bound component as a list's header); every listed game is a row.
        topMargin: page.wide ? 0 : head.height
        bottomMargin: 8
        // A head that grows or shrinks (the filter bar rewraps, a notice comes) keeps a list
        // that was at its top there.
        property bool atTop: true
        onMovementEnded: atTop = contentY <= originY - topMargin + 1
        function toTop() { contentY = originY - topMargin }
        onTopMarginChanged: if (atTop) toTop()
        delegate: MatchListEntry {
            width: list.width
            wide: page.wide
            open: page.open
            host: page.host
            onRun: (name, fields) => page.run(name, fields)
            onRefused: (reason) => page.refused(reason)
        }
    }

    // The head scrolls with the narrow list; in the wide layout it stands above list and pane.
    MatchListHeader {
        id: head
        parent: page.wide ? page : list.contentItem
        y: page.wide ? 0 : list.originY - height
        z: 1
        width: page.wide ? page.width : list.width
        matches: page.matches
        host: page.host
        onRun: (name, fields) => page.run(name, fields)
    }

    // The wide layout's pane: the open game, or the pick line.
    Flickable {
        id: pane
        objectName: "detailPane"
        visible: page.wide
        anchors.right: page.right
        anchors.top: page.top
        anchors.topMargin: page.bodyTop
        anchors.bottom: page.bottom
        width: Math.max(0, page.width - 520 - 16)
        contentHeight: paneDetail.visible ? paneDetail.implicitHeight : pick.implicitHeight + 32
        clip: true
        interactive: page.scrollsItself
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        MatchDetailView {
            id: paneDetail
            objectName: "paneDetail"
            width: pane.width
            visible: !!page.open && page.rowShown(page.open.game)
            game: visible ? page.open : ({})
            host: page.host
            onRefused: (reason) => page.refused(reason)
        }
        PlainText {
            id: pick
            objectName: "matchesPick"
            visible: !paneDetail.visible
            x: 16
            y: 16
            text: page.matches.pick || ""
            font.pixelSize: 13
            color: Theme.textSecondary
        }
    }

    // Whether the game's row is listed (the filters may hide the open game).
    function rowShown(game) {
        const rows = page.matches.rows
        return !!rows && rows.indexOf(String(game)) >= 0
    }
}
