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
    // Where the area stands on the window's ground, the ground's height, and whether the ground
    // shows plain there (no art over it).
    property real groundTop: 0
    property real groundHeight: area.height
    property bool groundPlain: true
    // Qt's software renderer draws a page's picture as opaque, black where the page lets the
    // window's ground through; over art, the pages are drawn as they are while they move.
    readonly property bool picturesSeeThrough: GraphicsInfo.api !== GraphicsInfo.Software || area.groundPlain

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

    // How a page, or a picture of one, goes out: it stands as it was until the page coming in
    // starts its entrance, then fades out 8 to the left (under reduced motion only fades) with
    // that entrance step for step, or by itself from the next frame on when none comes. When the
    // entrance it follows is dropped, it stands again where it is and follows the next one; when
    // the page it follows is left while it comes in, it goes on with it until the next entrance
    // starts, then follows that one from where it is.
    component Departure: FrameCurve {
        id: departure
        required property Item target
        kind: "page"
        // Left, standing as it was.
        property bool holding: false
        readonly property bool going: departure.holding || departure.running
        // Where it started from.
        property real fromX: 0
        property real fromOpacity: 1
        // How far the entrance it follows had come when it joined it.
        property real fromValue: 0
        function go(lead) {
            const stranded = departure.running && departure.lead !== null && departure.lead !== lead
            if (!departure.holding && !stranded) return
            departure.holding = false
            departure.fromX = departure.target.x
            departure.fromOpacity = departure.target.opacity
            departure.fromValue = lead ? lead.value : 0
            if (lead) departure.follow(lead)
            else departure.begin(true)
        }
        function hold(dropped) {
            if (!departure.running || departure.lead !== dropped) return
            departure.stop()
            departure.holding = true
        }
        function reset() {
            departure.stop()
            departure.holding = false
        }
        onValueChanged: {
            const toX = Theme.reduced ? 0 : -8
            // Its share of what is left of the entrance's way.
            const left = 1 - departure.fromValue
            const v = left > 0 ? Math.max(0, (departure.value - departure.fromValue) / left) : 1
            departure.target.x = departure.fromX + (toX - departure.fromX) * v
            departure.target.opacity = departure.fromOpacity * (1 - v)
        }
    }

    // A page's file while it is shown, given the area its bindings read. The page coming in
    // moves in from 8 to the right as it fades in; the page going out goes under it over the
    // same frames, then it is unloaded (a kept page only hidden). A page shown again starts
    // afresh, a kept one as it was left; one chosen again before it has gone leaves its picture
    // to go out in its place. The first page is made at once, so that the window's first frame
    // holds it; a later one (or a kept one shown again) just after the next frame, so that a
    // click shows at once.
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
        readonly property bool holding: leave.holding
        // Leaving, the page keeps its look; the area's cover takes its input.
        readonly property bool leaving: leave.going
        // Its entrance is still to start.
        readonly property bool awaited: loader.pending || loader.starting
        readonly property bool entering: enter.running
        // The entrance it goes out with.
        readonly property FrameCurve following: leave.running ? leave.lead : null
        // Whether it was last turned to show.
        property bool turned: false
        // With its curve, which the pages going out move with.
        signal entranceBegun(FrameCurve curve)
        // Its entrance stopped before its end: those that went with it stand again.
        signal entranceDropped(FrameCurve curve)
        // Chosen again while still drawn: its picture as it stands is to go out in its place.
        signal pictureLeft()
        // While it fades, the page is drawn from one picture of it, made again only when the
        // page changes, not glyph by glyph in every frame; from the frame after the one that
        // starts the fade, so that the first one after the click costs no more than a plain
        // frame. The page going out thus has its picture from the frame after the click's, and
        // the one coming in is made once that frame is taken for drawing, its own picture a frame
        // after its entrance starts: no frame both makes a new page and takes a picture, and no
        // two pictures are made in one frame. The window's first
        // page does not move or fade in, so it is drawn as it is.
        readonly property bool layered: loader.fadeFrames >= 1 && area.picturesSeeThrough
        // Frames drawn since the fade started.
        property int fadeFrames: 0
        layer.enabled: loader.layered && enter.running && !loader.first
        // Going out, the page is drawn as it is while it stands, and from a picture of it once it
        // moves: its texts then change within the motion, not while it stands. The picture is
        // taken while it stands, out of sight past the area's right side, so that the frames of
        // the motion only draw it.
        readonly property bool pictured: loader.layered && leave.going
        readonly property bool moved: loader.opacity < 1 || loader.x !== 0
        // The frame that first holds its picture is synchronized.
        property bool pictureTaken: false
        onPicturedChanged: if (!loader.pictured) loader.pictureTaken = false
        Connections {
            target: loader.Window.window
            enabled: loader.pictured && !loader.pictureTaken
            function onAfterSynchronizing() { loader.pictureTaken = true }  // qmllint disable type
        }
        // The picture reaches past the page's right side by the way it slides left, so that the
        // copy of the ground in it covers the area to its right edge all the way (the area clips
        // it).
        readonly property real overhang: 8
        ShaderEffectSource {
            objectName: "leavingPicture"
            parent: loader.pictured ? loader.parent : null
            sourceItem: loader.pictured ? loader : null
            sourceRect: Qt.rect(0, 0, loader.width + loader.overhang, loader.height)
            hideSource: loader.moved
            smooth: false
            x: loader.moved ? loader.x : area.width
            y: loader.y
            z: loader.z
            width: loader.width + loader.overhang
            height: loader.height
            opacity: loader.opacity
        }
        // In its picture, the page lies on a copy of the window's ground: text drawn onto a
        // see-through picture blends otherwise than on the window, and would change the moment
        // the picture shows. Only where the ground shows plain, and only on a page with no other
        // page going under it, which the copy would hide. In the page's tree only then: a page
        // not shown holds nothing.
        readonly property bool grounded: loader.pictured && area.groundPlain && area.lowestGoing(loader)
        WindowGround {
            objectName: "pageGround"
            parent: loader.grounded ? loader : null
            z: -1
            y: -area.groundTop
            width: loader.width + loader.overhang
            height: area.groundHeight
        }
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
            const drawn = loader.status === Loader.Ready && loader.visible && loader.opacity > 0
            // Left while it comes in: it keeps coming in, the pages going out with it, until the
            // next page starts its entrance, and then goes out with that one.
            const onTheWay = !show && drawn && enter.running && !loader.first
            if (enter.running && !onTheWay) loader.entranceDropped(enter)
            const window = loader.Window.window
            const afterFrame = PageEntry.made && window !== null && window.visible
            if (show && afterFrame && drawn) {
                loader.picturing = true
                loader.pictureFrame = false
                loader.pictureLeft()
            }
            loader.turned = show
            leave.reset()
            later.stop()
            wait.stop()
            loader.pending = false
            loader.starting = false
            if (!onTheWay) {
                enter.stop()
                loader.fadeFrames = 0
            }
            if (show) {
                loader.first = !PageEntry.made
                // The window's first page stands from its first frame: nothing of it comes in.
                PageEntry.entering = !loader.first
                if (afterFrame) {
                    loader.pending = true
                    if (loader.picturing) loader.opacity = 0
                    else loader.visible = false
                    later.start()
                } else {
                    loader.make()
                    loader.enterNow()
                }
            } else if (loader.status !== Loader.Null) {
                // Keys go to the area, not to the page going.
                if (loader.activeFocus) loader.pageArea.forceActiveFocus()
                // Never drawn: nothing to fade.
                if (drawn) leave.holding = true
                else if (!loader.picturing) loader.gone()
            }
        }
        function go(lead) {
            if (leave.holding) enter.stop()
            leave.go(lead)
        }
        function hold(dropped) { leave.hold(dropped) }
        // What the page compiled and allocated goes back once the window is quiet.
        function gone() {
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
            // A page shown again starts afresh.
            if (loader.status !== Loader.Null) loader.source = ""
            loader.setSource(loader.file, { pageArea: loader.pageArea })
            PageEntry.made = true
        }
        // A page made after the click enters from its first frame out, so that the frame that
        // lays it out costs none of the entrance.
        function makeLater() {
            if (!loader.pending || loader.picturing) return
            loader.x = Theme.reduced ? 0 : 8
            loader.opacity = 0
            // Shown again, also when it stood undrawn for its picture.
            loader.visible = false
            loader.make()
            loader.starting = true
            later.start()
            wait.start()
        }
        // `late`: its sections are waited for no longer.
        function begin(late) {
            if (!loader.starting || (!loader.filled && !late)) return
            later.stop()
            wait.stop()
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
        // Its sections are in: the host gives a page's sections only in a state that names it, so
        // a page made before that state waits for it (a kept page holds its own).
        readonly property bool filled: loader.keep || area.shellPage === loader.key
        // Their frame is the one its entrance waits for.
        onFilledChanged: if (loader.starting && loader.filled) later.restart()
        // Chosen again while drawn: its content stays, undrawn, until its picture is taken in
        // the next frame (a hidden page would not be drawn into it).
        property bool picturing: false
        // The frame that takes the picture has begun: it is synchronized after this. A swap
        // reported before that is of a frame synchronized before the click (the render thread
        // reports its swaps late), which holds no picture yet.
        property bool pictureFrame: false
        Connections {
            target: loader.Window.window
            enabled: loader.picturing
            function onAfterAnimating() { loader.pictureFrame = true }  // qmllint disable type
            function onFrameSwapped() {  // qmllint disable type
                if (!loader.pictureFrame) return
                loader.picturing = false
                loader.pictureFrame = false
                if (!loader.turned) loader.gone()
            }
        }
        Connections {
            target: loader.Window.window
            enabled: !loader.layered && (enter.running || leave.going)
            function onFrameSwapped() { loader.fadeFrames += 1 }  // qmllint disable type
        }
        Connections {
            target: loader.Window.window
            enabled: loader.pending || loader.starting
            // After the frame is out, not within its swap; and once the pages going out have
            // their pictures, so that no frame both takes them and holds the new page.
            function onFrameSwapped() {  // qmllint disable type
                if (!loader.pending) return
                if (area.picturesDue) later.restart()
                else Qt.callLater(loader.makeLater)  // qmllint disable type
            }
            // Once the frame that first holds the page (and the held pages' pictures) is taken
            // for drawing: the entrance's first frame comes after it, however long it draws.
            function onAfterAnimating() { if (loader.starting) Qt.callLater(loader.begin) }  // qmllint disable type
        }
        Connections {
            target: area
            enabled: loader.pending
            // From the frame that took them on: made while it is drawn.
            function onPicturesDueChanged() { if (!area.picturesDue) Qt.callLater(loader.makeLater) }  // qmllint disable type
        }
        // In case no frame comes (a window that is not exposed).
        Timer {
            id: later
            interval: 50
            onTriggered: loader.pending ? loader.makeLater() : loader.begin()
        }
        // In case no state names the page: past the shell's round interval (0.25 s), it enters
        // as it is.
        Timer {
            id: wait
            interval: 350
            onTriggered: loader.begin(true)
        }
        // Where the entrance started from.
        property real fromX: 0
        property real fromOpacity: 1
        FrameCurve {
            id: enter
            kind: "page"
            onValueChanged: {
                loader.x = loader.fromX * (1 - enter.value)
                loader.opacity = loader.fromOpacity + (1 - loader.fromOpacity) * enter.value
            }
            onFinished: if (loader.turned) PageEntry.entering = false
        }
        Departure {
            id: leave
            objectName: "leaveCurve"
            target: loader
            onFinished: loader.gone()
        }
    }

    // The picture of a page chosen again before it had gone, taken once in the frame after the
    // click: it goes out as the page would have, while the page is made afresh, and is dropped
    // once it has gone.
    component PagePicture: ShaderEffectSource {
        id: picture
        required property string key
        objectName: "page." + picture.key + ".picture"
        live: false
        smooth: false
        function go(lead) { leave.go(lead) }
        function hold(dropped) { leave.hold(dropped) }
        Departure {
            id: leave
            target: picture
            holding: true
            onFinished: area.drop(picture)
        }
    }
    Component {
        id: pictureMaker
        PagePicture {}
    }
    // The pictures going out.
    property var pictures: []
    // The pages turned to show: a page chosen again keeps what it showed, as it stood, until
    // its picture is taken.
    readonly property var showing: area.pages.filter(page => page.turned && !page.picturing).map(page => page.key)
    function leavePicture(page) {
        const picture = pictureMaker.createObject(content, {
            key: page.key, sourceItem: page, x: page.x, opacity: page.opacity, width: page.width, height: page.height
        })
        area.pictures = area.pictures.concat([picture])
        // Going out with an entrance, it goes on with it.
        if (page.following) picture.go(page.following)
    }
    function drop(picture) {
        area.pictures = area.pictures.filter(other => other !== picture)
        picture.destroy()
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
    // A page going out whose picture is still to be taken.
    readonly property bool picturesDue: area.picturesSeeThrough && area.pages.some(page => page.leaving && !page.pictureTaken)
    // Whether no other page going out is drawn under this one (the pages stand in their list's
    // order).
    function lowestGoing(page) {
        const at = area.pages.indexOf(page)
        return area.pages.every((other, index) => index >= at || !other.leaving)
    }
    function release(lead) {
        for (const page of area.pages) page.go(lead)
        for (const picture of area.pictures) picture.go(lead)
    }
    function hold(dropped) {
        for (const page of area.pages) page.hold(dropped)
        for (const picture of area.pictures) picture.hold(dropped)
    }

    Item {
        id: content
        width: area.width
        height: area.height

        // Each page by address, so that its types are loaded only once it is shown; the Live
        // page's panel is kept once made, the player's way back to it costs no new panel.
        PageLoader { id: live; key: "live"; keep: true; current: area.shownPage; file: "LoadedLivePage.qml"; pageArea: area; onEntranceBegun: curve => area.release(curve); onEntranceDropped: curve => area.hold(curve); onPictureLeft: area.leavePicture(live) }
        PageLoader { id: profile; key: "profile"; current: area.shownPage; file: "LoadedProfilePage.qml"; pageArea: area; onEntranceBegun: curve => area.release(curve); onEntranceDropped: curve => area.hold(curve); onPictureLeft: area.leavePicture(profile) }
        PageLoader { id: settings; key: "settings"; current: area.shownPage; file: "LoadedSettingsPage.qml"; pageArea: area; onEntranceBegun: curve => area.release(curve); onEntranceDropped: curve => area.hold(curve); onPictureLeft: area.leavePicture(settings) }
        PageLoader { id: coach; key: "coach"; current: area.shownPage; file: "LoadedCoachPage.qml"; pageArea: area; onEntranceBegun: curve => area.release(curve); onEntranceDropped: curve => area.hold(curve); onPictureLeft: area.leavePicture(coach) }
        PageLoader { id: champions; key: "champions"; current: area.shownPage; file: "LoadedChampionsPage.qml"; pageArea: area; onEntranceBegun: curve => area.release(curve); onEntranceDropped: curve => area.hold(curve); onPictureLeft: area.leavePicture(champions) }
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
