pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The page the player chose; the new page slides in by 8 and fades in as the old one goes.
// The Live page is the companion panel; the other pages come with their own screens, until
// then each shows its title and the frame's notices.
Item {
    id: area
    property SnapshotHost host: null
    property var shell: ({})
    property bool railless: false
    // Whether the champion-select countdown stands for the player's pick (so the compact step
    // row leaves its clock out too).
    readonly property bool ringForPick: live.item ? (live.item as PanelView).ringForPick : false
    // Whether the Live page draws a countdown ring of its own.
    readonly property bool ringShown: live.item ? (live.item as PanelView).ringShown : false
    // A page just chosen, until the next interface state names the page.
    property string chosen: ""
    readonly property string shellPage: area.shell.page || ""
    readonly property string page: area.chosen || area.shellPage
    onShellPageChanged: area.chosen = ""
    readonly property string noData: area.shell.noData ?? ""

    function pageTitle(key) { return Texts.titleIn(area.shell.pages, key) }
    // In a mode with no recommendations these pages show only the notice.
    readonly property bool noticeOnly: area.noData.length > 0
                                       && (area.page === "champions" || area.page === "profile" || area.page === "coach")
    readonly property string shownPage: area.noticeOnly ? "" : area.page

    // Whether the page comes with a screen of its own.
    function hasScreen(key) {
        switch (key) {
        case "live": case "coach": case "champions": case "profile": case "settings": return true
        default: return false
        }
    }

    // A page's file while it is shown, given the area its bindings read. The page coming in
    // moves in from 8 to the right as it fades in; the page going out fades out 8 to the left
    // under it over the same frames, then it is unloaded (a kept page only hidden); under
    // reduced motion the two only cross-fade. The page going out stands as it was until the
    // one coming in starts, or goes at once when none comes. A page shown again starts afresh,
    // a kept one as it was left. The first page is made at once, so that the window's first
    // frame holds it; a later one (or a kept one shown again) just after the next frame, so
    // that a click shows at once.
    component PageLoader: Loader {
        id: loader
        required property string key
        required property string current
        required property url file
        required property Item pageArea
        // Kept made once left (hidden), so that a return shows it at once.
        property bool keep: false
        readonly property bool shown: loader.current === loader.key
        // The entrance's length.
        readonly property int duration: enter.duration
        property bool pending: false
        // The window's first page: at full strength from its first frame.
        property bool first: false
        objectName: loader.shown ? "page." + loader.key : "page." + loader.key + ".leaving"
        z: loader.shown ? 1 : 0
        // Left, standing as it was until the page coming in starts its entrance.
        property bool holding: false
        // Leaving, the page keeps its look; the area's cover takes its input.
        readonly property bool leaving: leave.running || loader.holding
        // Its entrance is still to start.
        readonly property bool awaited: loader.pending || loader.starting
        readonly property bool entering: enter.running
        // Whether it was last turned to show.
        property bool turned: false
        // With its curve, which the pages going out move with.
        signal entranceBegun(FrameCurve curve)
        // Made after the click, its entrance waiting for the frame that first holds it.
        signal madeLater()
        // While it fades, the page is drawn from one picture of it, made again only when the
        // page changes, not glyph by glyph in every frame; from the fade's second frame, so the
        // first one after the click costs no more than a plain frame. The window's first page
        // does not move or fade in, so it is drawn as it is. The page going out a frame later,
        // so that the two pictures are not made in one frame.
        readonly property bool layered: loader.fadeFrames >= (leave.running ? 2 : 1)
        // Frames drawn since the fade started.
        property int fadeFrames: 0
        layer.enabled: loader.pictured || (loader.layered && ((enter.running && !loader.first) || leave.running))
        // Held while the page coming in is made: drawn from its picture from then until it is
        // gone, so that the picture is made in the frame that first holds the new page, before
        // the entrance, not within it.
        property bool pictured: false
        // A kept page keeps its size while hidden: it is laid out again once it shows.
        Binding on width {
            when: loader.visible || !loader.keep
            value: loader.parent ? loader.parent.width : 0
            restoreMode: Binding.RestoreNone
        }
        Binding on height {
            when: loader.visible || !loader.keep
            value: loader.parent ? loader.parent.height : 0
            restoreMode: Binding.RestoreNone
        }
        function turn(show) {
            loader.turned = show
            loader.holding = false
            loader.pictured = false
            leave.stop()
            enter.stop()
            later.stop()
            loader.pending = false
            loader.starting = false
            loader.fadeFrames = 0
            if (show) {
                PageEntry.entering = true
                const kept = loader.keep && loader.status === Loader.Ready
                if (!kept && loader.status !== Loader.Null) loader.source = ""
                const window = loader.Window.window
                loader.first = !PageEntry.made
                if (PageEntry.made && window !== null && window.visible) {
                    loader.pending = true
                    loader.visible = false
                    later.start()
                } else {
                    loader.make()
                    loader.enterNow()
                }
            } else if (loader.status !== Loader.Null) {
                // Keys go to the area, not to the page going.
                if (loader.activeFocus) loader.pageArea.forceActiveFocus()
                // Never drawn: nothing to fade.
                if (!loader.visible || loader.opacity === 0) loader.gone()
                else loader.holding = true
            }
        }
        // The page left starts to go: with the entrance's curve `lead`, or by itself from the
        // next frame on when none comes.
        function go(lead) {
            if (!loader.holding) return
            loader.holding = false
            loader.fromX = loader.x
            loader.fromOpacity = loader.opacity
            if (lead) leave.follow(lead)
            else leave.begin(true)
        }
        // What the page compiled and allocated goes back once the window is quiet.
        function gone() {
            loader.pictured = false
            if (loader.keep) {
                loader.visible = false
                return
            }
            loader.source = ""
            Upkeep.release()
        }
        function make() {
            later.stop()
            loader.pending = false
            loader.visible = true
            if (loader.keep && loader.status === Loader.Ready) return
            loader.setSource(loader.file, { pageArea: loader.pageArea })
            PageEntry.made = true
        }
        // A page made after the click enters from its first frame out, so that the frame that
        // lays it out costs none of the entrance.
        function makeLater() {
            if (!loader.pending) return
            loader.x = Theme.reduced ? 0 : 8
            loader.opacity = 0
            loader.make()
            loader.madeLater()
            loader.starting = true
            later.start()
        }
        function begin() {
            if (!loader.starting) return
            later.stop()
            loader.starting = false
            loader.enterNow()
        }
        function enterNow() {
            loader.fromX = Theme.reduced || loader.first ? 0 : 8
            loader.fromOpacity = loader.first ? 1 : 0
            loader.x = loader.fromX
            loader.opacity = loader.fromOpacity
            enter.begin(false)
            loader.entranceBegun(enter)
        }
        // Made, its entrance waiting for the frame that first holds it.
        property bool starting: false
        Connections {
            target: loader.Window.window
            enabled: !loader.layered && (enter.running || leave.running)
            function onFrameSwapped() { loader.fadeFrames += 1 }  // qmllint disable type
        }
        Connections {
            target: loader.Window.window
            enabled: loader.pending || loader.starting
            // After the frame is out, not within its swap.
            function onFrameSwapped() { if (loader.pending) Qt.callLater(loader.makeLater) }  // qmllint disable type
            // Once the frame that first holds the page (and the held pages' pictures) is taken
            // for drawing: the entrance's first frame comes after it, however long it draws.
            function onAfterAnimating() { if (loader.starting) Qt.callLater(loader.begin) }  // qmllint disable type
        }
        // In case no frame comes (a window that is not exposed).
        Timer {
            id: later
            interval: 50
            onTriggered: loader.pending ? loader.makeLater() : loader.begin()
        }
        // Where a fade started from.
        property real fromX: 0
        property real fromOpacity: 1
        FrameCurve {
            id: enter
            kind: "page"
            onValueChanged: {
                loader.x = loader.fromX * (1 - enter.value)
                loader.opacity = loader.fromOpacity + (1 - loader.fromOpacity) * enter.value
            }
            onFinished: PageEntry.entering = false
        }
        FrameCurve {
            id: leave
            objectName: "leaveCurve"
            kind: "page"
            onValueChanged: {
                const toX = Theme.reduced ? 0 : -8
                loader.x = loader.fromX + (toX - loader.fromX) * leave.value
                loader.opacity = loader.fromOpacity * (1 - leave.value)
            }
            onFinished: loader.gone()
        }
    }

    // The pages left first, so that the one coming in, when it starts at once, takes them along;
    // with no entrance to wait for, they go at once.
    onShownPageChanged: area.turnPages()
    Component.onCompleted: area.turnPages()
    readonly property var pages: [live, profile, settings, coach, champions]
    function turnPages() {
        for (const page of area.pages)
            if (page.turned && page.key !== area.shownPage) page.turn(false)
        for (const page of area.pages)
            if (!page.turned && page.key === area.shownPage) page.turn(true)
        if (area.pages.some(page => page.awaited)) return
        area.release(null)
        if (!area.pages.some(page => page.entering)) PageEntry.entering = false
    }
    function pictureHeld() {
        for (const page of area.pages) if (page.holding) page.pictured = true
    }
    function release(lead) {
        for (const page of area.pages) page.go(lead)
    }

    Item {
        id: content
        width: area.width
        height: area.height

        // Each page by address, so that its types are loaded only once it is shown; the Live
        // page's panel is kept once made, the player's way back to it costs no new panel.
        PageLoader { id: live; key: "live"; keep: true; current: area.shownPage; file: "LoadedLivePage.qml"; pageArea: area; onEntranceBegun: curve => area.release(curve); onMadeLater: area.pictureHeld() }
        PageLoader { id: profile; key: "profile"; current: area.shownPage; file: "LoadedProfilePage.qml"; pageArea: area; onEntranceBegun: curve => area.release(curve); onMadeLater: area.pictureHeld() }
        PageLoader { id: settings; key: "settings"; current: area.shownPage; file: "LoadedSettingsPage.qml"; pageArea: area; onEntranceBegun: curve => area.release(curve); onMadeLater: area.pictureHeld() }
        PageLoader { id: coach; key: "coach"; current: area.shownPage; file: "LoadedCoachPage.qml"; pageArea: area; onEntranceBegun: curve => area.release(curve); onMadeLater: area.pictureHeld() }
        PageLoader { id: champions; key: "champions"; current: area.shownPage; file: "LoadedChampionsPage.qml"; pageArea: area; onEntranceBegun: curve => area.release(curve); onMadeLater: area.pictureHeld() }
        // Over a page going out, under the one coming in: the page left takes no click, hover
        // or wheel while it fades.
        MouseArea {
            objectName: "pageArea.leavingCover"
            z: 0.5
            anchors.fill: parent
            visible: area.pages.some(page => page.leaving)
            hoverEnabled: true
            acceptedButtons: Qt.AllButtons
        }

        ColumnLayout {
            visible: area.noticeOnly || !area.hasScreen(area.page)
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            spacing: 8
            PlainText {
                objectName: "pageHeading"
                visible: !area.noticeOnly
                text: area.pageTitle(area.page)
                font: Theme.titleFont
                color: Theme.text
            }
            PlainText {
                objectName: "noData"
                visible: area.noData.length > 0
                text: area.noData
                font: area.noticeOnly ? Theme.calloutFont : Theme.bodyFont
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
    }
}
