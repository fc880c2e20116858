pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One champion's page: the header, the tab strip with this patch's changes, and the chosen
// tab's body.
ColumnLayout {
    id: pageView
    objectName: "championPage"
    property var page: ({})
    property var screen: null
    // The whole screen's width decides the arrangement.
    property real screenWidth: 0
    property bool grid: false
    readonly property bool wide: ChampionLayout.wide(screenWidth)
    readonly property real side: wide ? 28 : 16
    readonly property string tab: page.tab || "abilities"

    spacing: 0

    // The header over the champion's header picture at its trailing edge (in look "a" only, as
    // the splash behind the page), at least 112 high (200 on a wide page).
    Item {
        id: headerBlock
        objectName: "headerBlock"
        readonly property real inset: pageView.wide ? 26 : 14
        Layout.fillWidth: true
        implicitHeight: Math.max(header.implicitHeight + inset, pageView.wide ? 200 : 112)
        HeaderArt {
            objectName: "headerArt"
            anchors.fill: parent
            visible: Theme.skin === "a" && !!pageView.page.art
            url: visible ? pageView.page.art : ""
        }
        ChampionHeader {
            id: header
            x: pageView.side
            y: headerBlock.inset
            width: headerBlock.width - pageView.side
            page: pageView.page
            screen: pageView.screen
            wide: pageView.wide
        }
    }

    ChampionTabStrip {
        Layout.fillWidth: true
        page: pageView.page
        screen: pageView.screen
        screenWidth: pageView.screenWidth
        side: pageView.side
    }

    // The chosen tab's body; only that one exists.
    BoundLoader {
        id: body
        objectName: "tabBody." + pageView.tab
        Layout.fillWidth: true
        Layout.topMargin: pageView.tab === "abilities" ? 0 : 20
        Layout.leftMargin: pageView.tab === "abilities" ? 0 : pageView.tab === "skins" ? 28 : pageView.side
        Layout.rightMargin: Layout.leftMargin
        Layout.bottomMargin: 20
        sourceComponent: {
            switch (pageView.tab) {
            case "abilities": return abilities
            case "build": return build
            case "matchups": return matchups
            case "synergies": return synergies
            case "augments": return augments
            default: return skins
            }
        }
    }

    Component {
        id: abilities
        AbilitiesTab { page: pageView.page; screen: pageView.screen; screenWidth: pageView.screenWidth; grid: pageView.grid }
    }
    Component {
        id: build
        BuildTab { page: pageView.page; screen: pageView.screen; screenWidth: pageView.screenWidth; grid: pageView.grid }
    }
    Component {
        id: matchups
        MatchupsTab { page: pageView.page; screen: pageView.screen; screenWidth: pageView.screenWidth; grid: pageView.grid }
    }
    Component {
        id: synergies
        SynergiesTab { page: pageView.page; screen: pageView.screen }
    }
    Component {
        id: augments
        AugmentsTab { page: pageView.page; screen: pageView.screen; screenWidth: pageView.screenWidth }
    }
    Component {
        id: skins
        SkinsTab { page: pageView.page; screen: pageView.screen; screenWidth: pageView.screenWidth }
    }
}
