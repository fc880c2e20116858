pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The profile screen (the player search stands in the top bar): a looked-up player's page
// while there is a result; else the status while there is one (no profile, or no champion data);
// the player's band, the five tabs and the chosen tab's content (only that one exists). Padded
// 20, 16 apart.
Item {
    id: screen
    objectName: "profilePage"
    property var host: null
    property var profile: ({})
    // The player search the shell carries.
    property var search: screen.host.shell.search || null
    readonly property real screenWidth: width
    readonly property var lookup: profile.lookup || null
    // A lookup's result, or the own profile back after one, shows from its top.
    readonly property bool lookupShown: !!lookup
    onLookupShownChanged: {
        scroller.cancelFlick()
        scroller.contentY = 0
    }
    readonly property string tab: profile.tab || "overview"
    readonly property var player: profile.matches ? (profile.matches.player || null) : null

    Flickable {
        id: scroller
        objectName: "profileScroller"
        anchors.fill: screen
        contentWidth: width
        contentHeight: column.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        // A shorter page (a lookup's result, another tab, a wider window) never leaves the
        // view past its end, where nothing would show.
        onContentHeightChanged: keepInBounds()
        onHeightChanged: keepInBounds()
        function keepInBounds() {
            const end = Math.max(0, contentHeight - height)
            if (contentY <= end) return
            cancelFlick()
            contentY = end
        }

        ColumnLayout {
            id: column
            x: 20
            y: 20
            width: screen.width - 40
            spacing: 16

            LookupPage {
                visible: !!screen.lookup
                lookup: screen.lookup || ({})
                busy: !!screen.search && !!screen.search.busy
                host: screen.host
                screenWidth: screen.screenWidth
                Layout.fillWidth: true
            }

            PlainText {
                objectName: "profileStatus"
                visible: !screen.lookup && !!screen.profile.status
                text: screen.profile.status || ""
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }

            ProfileBand {
                objectName: "ownBand"
                visible: !screen.lookup && !!screen.profile.band
                band: screen.profile.band || ({})
                host: screen.host
                Layout.fillWidth: true
            }

            ProfileTabStrip {
                visible: !screen.lookup && !!screen.profile.band
                tabs: screen.profile.tabs || null
                current: screen.tab
                small: ProfileLayout.smallTabs(screen.screenWidth)
                host: screen.host
                accessibleName: screen.profile.tabsLabel || ""
            }

            BoundLoader {
                id: tabLoader
                objectName: "tabContent"
                active: !screen.lookup && !!screen.profile.band
                Layout.fillWidth: true
                sourceComponent: {
                    switch (screen.tab) {
                    case "matches": return matches
                    case "progress": return progress
                    case "season": return season
                    case "pool": return pool
                    default: return overview
                    }
                }
            }
        }
    }

    // The recording player, over the screen while a recording plays; by address, so that the
    // media module is loaded only once a recording is opened.
    Loader {
        id: playerSheet
        objectName: "playerSheet"
        anchors.fill: screen
        readonly property bool wanted: !!screen.player
        onWantedChanged: playerSheet.follow()
        Component.onCompleted: playerSheet.follow()
        function follow() {
            if (!playerSheet.wanted) playerSheet.source = ""
            else if (playerSheet.status === Loader.Null) playerSheet.setSource("LoadedRecordingPlayer.qml", { screen: screen })
        }
    }

    Component {
        id: overview
        OverviewTab {
            page: screen.profile.overview || ({})
            host: screen.host
            screenWidth: screen.screenWidth
        }
    }
    Component {
        id: matches
        MatchesPage {
            matches: screen.profile.matches || ({})
            host: screen.host
            wide: ProfileLayout.wide(screen.screenWidth)
            // The band and the tabs scroll away with the page; the list then takes the whole
            // height and scrolls itself, only once the page is at its end (the wheel scrolls
            // the page first).
            implicitHeight: Math.max(480, screen.height - 40)
            scrollsItself: scroller.contentHeight <= scroller.height
                           || scroller.contentY >= scroller.contentHeight - scroller.height - 1
        }
    }
    Component {
        id: progress
        ProgressPage { progress: screen.profile.progress || ({}); host: screen.host; screenWidth: screen.screenWidth }
    }
    Component {
        id: season
        SeasonView { season: screen.profile.season || ({}); screenWidth: screen.screenWidth }
    }
    Component {
        id: pool
        PoolTab { page: screen.profile.pool || ({}); screenWidth: screen.screenWidth }
    }
}
