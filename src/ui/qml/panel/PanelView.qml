pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The companion panel on the Live page: the page of the current step over the champion's art,
// in a vertical scroll view that goes back to the top on a new step, on entering champion
// select, when a ban or pick turn starts and when the player's pick locks in. On a wide panel
// the draft with the player's pick beside it comes first, an ARAM champion select's too, then
// the ARAM page; the summary of an ended game has its page next; then, while the client is
// off, its notice, for a mode without advice the unsupported note; the lobby, draft (also an
// ARAM champion select on a narrow panel), build, game and home steps have their pages here
// (the build step its columns while wide, else its narrow form), any other step an empty page
// until its own arrives. A new step slides in by 8 from the side of its place in the step
// order while the page before fades out 8 towards the other side (both only fade under reduced
// motion); a page that only changes its form within a step is swapped at once. Given a hero (a champion's build), it draws that
// build instead, with no art behind it. A finished ban or lock-in is spoken.
Item {
    id: view
    objectName: "panelView"
    property var host: null
    property var shell: ({})
    property bool railless: false
    // {page: a build page record, width}; none for the live steps.
    property var hero: null

    // The host's parts, each a record whether the state holds it or not (`host.present`).
    property var lobby: view.host.lobby
    property var home: view.host.home
    property var build: view.host.build
    property var summary: view.host.summary
    property var draft: view.host.draft
    property var game: view.host.game
    property partsPresent present: view.host.present
    // The stored open state of the tip lists (allyOpen, enemyOpen).
    readonly property var tips: view.host.tips
    // The name of the one described entry whose text shows under it; empty for none.
    property string expanded
    readonly property string step: shell.step || ""
    // What the draft record tells its arrangement (the player's pick among it).
    readonly property draftFacts facts: DraftLayout.facts(view.draft)
    // The page for the step and the panel's width class.
    readonly property panelArrangement arranged: PanelLayout.arrange(view.width, view.railless, !!view.hero, view.present,
                                                                     view.shell.client, !!view.shell.noData, view.step,
                                                                     !!view.build.aram, view.facts.hasPick)
    readonly property bool narrow: arranged.narrow
    readonly property string pageKind: arranged.pageKind
    readonly property bool ringForPick: view.facts.hasPick
    // The page draws its own countdown ring: the ARAM page's header, and the draft's header in
    // the wide body and the narrow column (the draft column beside the build holds none).
    readonly property bool ringShown: view.pageKind === "aram"
                                      || (view.pageKind === "draft"
                                          && DraftLayout.arrange(view.width, view.height, view.railless,
                                                                 view.facts).arrangement !== "column")
    // Where the page's content starts inside the view: the wide build step's and the game
    // step's strips fill the panel's whole width and pad themselves.
    readonly property bool fullBleed: view.wideBuild || view.pageKind === "game"
    readonly property real contentLeft: view.fullBleed ? 0 : 16
    readonly property real contentTop: view.fullBleed ? 0 : 16

    // The draft with the pick's columns beside each other, and the build step's wide columns.
    readonly property bool pickBeside: pageKind === "draft"
                                       && DraftLayout.arrange(view.width, view.height, view.railless,
                                                              view.facts).arrangement === "wide"
    readonly property bool wideBuild: pageKind === "build" && arranged.wideBuild
    // Measured by the steps for the art behind them.
    property real headerBottom: 84
    property real headerTextEnd: 0
    property string shownStep
    property bool hadShownStep: false

    // The moments besides a new step that take the page back to its top.
    readonly property bool champSelect: view.shell.phase === "ChampSelect"
    readonly property bool banTurn: view.draft.banTurn === true
    readonly property bool pickTurn: view.draft.pickTurn === true
    readonly property bool pickLocked: view.mineLocked(view.draft.ours)
                                       || view.mineLocked(view.build.aram ? view.build.aram.team : null)
    onChampSelectChanged: if (view.champSelect) view.toTop()
    onBanTurnChanged: if (view.banTurn) view.toTop()
    onPickTurnChanged: if (view.pickTurn) view.toTop()
    onPickLockedChanged: if (view.pickLocked) view.toTop()

    function run(name, fields) {
        return host ? host.command(name, fields || {}) : "not offered"
    }
    function toTop() {
        live.contentY = 0
    }
    // Shown again while kept made: the view state starts afresh (scroll, opened entry, typed
    // searches and open menus), as in a panel made anew.
    signal freshened()
    function freshen() {
        view.toTop()
        view.expanded = ""
        view.freshened()
    }
    // Whether the player's seat of `team` (a team record) has its champion locked in.
    function mineLocked(team) {
        const slots = team ? team.slots : null
        for (let i = 0; slots && i < slots.count; ++i) {
            const slot = slots.get(i)
            if (slot.mine) return slot.locked === true
        }
        return false
    }
    function recordHeader(textEnd, bottom) {
        if (headerTextEnd !== textEnd) headerTextEnd = textEnd
        if (headerBottom !== bottom) headerBottom = bottom
    }
    function artUrl() {
        if (pageKind === "home") return home.art || ""
        if (pageKind === "draft") return draftArt()
        if (pageKind === "build") return build.build && build.build.art && build.build.art.length > 0 ? build.build.art[0] : ""
        if (pageKind === "aram") return build.build && build.build.art && build.build.art.length > 0 ? build.build.art[0] : ""
        if (pageKind === "game") return game.build && game.build.art && game.build.art.length > 0 ? game.build.art[0] : ""
        if (pageKind !== "lobby") return ""
        if (lobby.build && lobby.build.art && lobby.build.art.length > 0) return lobby.build.art[0]
        if (lobby.swiftplay && lobby.swiftplay.art && lobby.swiftplay.art.length > 0) return lobby.swiftplay.art[0]
        return ""
    }

    // The draft's art: the player's champion's splash once he has one.
    function draftArt() {
        const slots = draft && draft.ours ? draft.ours.slots : null
        for (let i = 0; slots && i < slots.count; ++i) {
            const slot = slots.get(i)
            if (slot.mine && slot.splash && slot.splash.length > 0) return slot.splash[0]
        }
        return ""
    }

    // The page of the current step and the panel's width class, by address.
    readonly property string address: {
        switch (view.pageKind) {
        case "clientOff": return "LoadedClientOff.qml"
        case "unsupported": return "LoadedUnsupported.qml"
        case "lobby": return "LoadedLobbyStep.qml"
        case "home": return "LoadedHomeStep.qml"
        case "aram": return "LoadedAramStep.qml"
        case "draft": return "LoadedDraftStep.qml"
        case "summary": return "LoadedSummaryStep.qml"
        case "game": return "LoadedGameStep.qml"
        case "hero": return "LoadedHero.qml"
        case "build": return view.arranged.wideBuild ? "LoadedBuildStep.qml" : "LoadedPickBuild.qml"
        default: return ""
        }
    }
    // The slot that shows the page, and the one that holds the page before it while it leaves.
    property Loader front: first
    property Loader back: second
    // A change of the step or of the address waits to be followed.
    property bool following: false

    // The host tells of its parts one after another in a round (those present first, then the
    // shell), so the page follows once the round is in, or, for a change of width alone, at
    // the next turn of the event loop. The first step of a panel made before any state is in
    // shows at once.
    function schedule() {
        if (view.following) return
        view.following = true
        Qt.callLater(view.follow)  // qmllint disable type
    }
    function follow() {
        if (!view.following) return
        view.following = false
        if (view.step !== view.shownStep) {
            const direction = PanelLayout.stepDirection(view.step, view.shownStep, view.hadShownStep)
            const entering = view.hadShownStep
            view.shownStep = view.step
            view.hadShownStep = true
            view.toTop()
            if (entering) view.turn(direction, view.front.item !== null && view.front.address !== view.address)
        }
        if (view.front.address !== view.address) view.load(view.front, view.address)
    }
    // Starts the entrance of the front page from the side of `direction`. With `swap` the page
    // before moves to the back and leaves towards the other side, and the emptied slot comes
    // to the front for the new page; a page still leaving goes at once.
    function turn(direction, swap) {
        enter.stop()
        enter.direction = direction
        if (swap) {
            leave.stop()
            view.load(view.back, "")
            const going = view.front
            view.front = view.back
            view.back = going
            going.x = view.contentLeft
            going.opacity = 1
            leave.start()
        }
        enter.start()
    }
    // The width of the page of `address`: the content's, the pick's build at most 724 below 900.
    function pageWidth(address) {
        const content = Math.max(0, live.width - 2 * view.contentLeft)
        return address === "LoadedPickBuild.qml" && view.arranged.veryNarrow ? Math.min(content, 724) : content
    }
    // Makes the page of `address` in `slot`, given the panel as it is made.
    function load(slot, address) {
        slot.address = address
        if (address === "") slot.source = ""
        else slot.setSource(address, { panel: view })
    }
    onStepChanged: schedule()
    onAddressChanged: schedule()
    Connections {
        target: view.host
        function onApplied() { view.follow() }
    }
    Component.onCompleted: {
        shownStep = step
        hadShownStep = step !== ""
        view.load(view.front, view.address)
    }

    // The ban and lock-in of champion select, and the coach's words, for the screen reader (the
    // ready check speaks through the window's alerts).
    Announcer {
        objectName: "panelAnnouncer"
        text: !view.hero && !view.shell.readyCheck ? view.shell.announce || "" : ""
    }

    PanelArt {
        objectName: "panelArt"
        visible: !view.hero
        anchors.fill: parent
        url: view.artUrl()
        // Measured in the page; the art stays put while the page scrolls under it.
        headerBottom: view.headerBottom - live.contentY
        headerTextEnd: view.headerTextEnd
        topShown: view.pickBeside || view.wideBuild || view.pageKind === "game" || view.pageKind === "lobby"
        glowShown: view.pickBeside || view.wideBuild
        line: !view.wideBuild && view.pageKind !== "game"
        topOpacity: view.wideBuild ? 0.85 : 0.62
    }

    Flickable {
        id: live
        objectName: "panelScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: view.front.implicitHeight + 2 * view.contentTop
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        // A page that got shorter (a wider window, fewer rows) is not left scrolled past its end.
        function keepInBounds() {
            const end = Math.max(0, live.contentHeight - live.height)
            if (!live.moving && live.contentY > end) live.contentY = end
        }
        onContentHeightChanged: live.keepInBounds()
        onHeightChanged: live.keepInBounds()
        ScrollBar.vertical: ScrollBar { policy: live.contentHeight > live.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        // The slots of the pages by address, so that a step's types are loaded only once it is
        // shown. The back slot is named apart (lookups skip it), takes no input and is emptied
        // once its page has left.
        Loader {
            id: first
            property string address
            objectName: view.front === first ? "panelPage." + view.pageKind : "panelPage.leaving"
            enabled: view.front === first
            z: view.front === first ? 1 : 0
            x: view.contentLeft
            y: view.contentTop
            width: view.pageWidth(address)
        }
        Loader {
            id: second
            property string address
            objectName: view.front === second ? "panelPage." + view.pageKind : "panelPage.leaving"
            enabled: view.front === second
            z: view.front === second ? 1 : 0
            x: view.contentLeft
            y: view.contentTop
            width: view.pageWidth(address)
        }
    }

    ParallelAnimation {
        id: enter
        property int direction: 1
        readonly property real offset: Theme.reduced ? 0 : enter.direction * 8
        PageAnimation { target: view.front; property: "x"; from: view.contentLeft + enter.offset; to: view.contentLeft }
        PageAnimation { target: view.front; property: "opacity"; from: 0; to: 1 }
    }
    ParallelAnimation {
        id: leave
        PageAnimation { target: view.back; property: "x"; to: view.contentLeft - enter.offset }
        PageAnimation { target: view.back; property: "opacity"; to: 0 }
        onRunningChanged: if (!running) view.load(view.back, "")
    }
}
