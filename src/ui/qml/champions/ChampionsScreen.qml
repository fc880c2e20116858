pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The Champions screen: the browser (list, wide grid or the meta table) and the chosen
// champion's page over its faded splash. Under 700 wide the search box stands over the page
// and its results drop down while text is typed. Everything it shows is the snapshot's
// champions part; every change goes through the host's commands.
Item {
    id: championsScreen
    objectName: "championsScreen"
    property SnapshotHost host: null
    property var shell: ({})
    property var part: championsScreen.host.champions
    readonly property var list: championsScreen.part.list
    readonly property var page: championsScreen.part.page ?? null
    readonly property var arrangement: ChampionLayout.arrangement(width, list.view === "table", list.view === "grid")
    // The narrow arrangement's results drop down while text is typed.
    readonly property bool searchDropped: arrangement.narrow && (list.search || "").length > 0
    readonly property var navigation: ChampionLayout.navigationIds(list.sections || null,
                                                                    list.rare && !list.rare.show ? list.rare.rows : null)
    // The ability chosen on the page, for the champion it was chosen on.
    property int picked: 0
    property int pickedFor: -1
    // The build tab's measured width, kept for the life of the screen.
    property real buildMeasured: 0
    readonly property alias panelProxy: panelProxy

    function run(name, fields) {
        return host ? host.command(name, fields || {}) : "not offered"
    }
    function browse(key, fields) {
        const f = fields || {}
        f.key = key
        return run("browse", f)
    }
    // The champion chosen in the browser (its page may still be loading).
    function chosenId() {
        const id = ChampionLayout.chosenId(list.sections || null)
        return id > 0 ? id : page ? page.id : -1
    }
    function choose(id) {
        if (id > 0 && id !== chosenId()) run("champion", { champion: id })
    }
    // An arrow key's step through the listed champions; false when there are none.
    function step(ids, by) {
        const next = ChampionLayout.stepThrough(ids, chosenId(), by)
        if (next < 0) return false
        // The list stays where it is scrolled.
        choose(next)
        return true
    }
    function pick(index) {
        picked = index
        pickedFor = page ? page.id : -1
    }
    function openListMenu(item, id, toggle) {
        listMenu.champion = id
        listMenu.toggle = toggle
        listMenu.parent = item
        listMenu.y = item.height
        listMenu.open()
    }

    onPageChanged: if (!page || page.id !== pickedFor) { picked = 0; pickedFor = page ? page.id : -1 }

    QtObject {
        id: panelProxy
        function run(name, fields) { return championsScreen.run(name, fields) }
    }

    // The browser column beside the page, or the table mode in its place.
    BoundLoader {
        id: browserLoader
        objectName: "browserColumn"
        active: !championsScreen.arrangement.narrow && !championsScreen.arrangement.table
        width: championsScreen.arrangement.column
        height: championsScreen.height
        sourceComponent: BrowserColumn {
            list: championsScreen.list
            screen: championsScreen
            wideGrid: championsScreen.arrangement.wideGrid
            pageWidth: championsScreen.width
        }
    }
    BoundLoader {
        objectName: "tableMode"
        active: championsScreen.arrangement.table
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 16
        anchors.bottomMargin: 16
        sourceComponent: MetaTableView { list: championsScreen.list; screen: championsScreen }
    }

    // The narrow arrangement's search box over the page.
    BoundLoader {
        id: narrowSearch
        active: championsScreen.arrangement.narrow
        x: 12
        y: 12
        width: championsScreen.width - 24
        sourceComponent: SearchHeader {
            objectName: "narrowSearch"
            list: championsScreen.list
            screen: championsScreen
            ids: championsScreen.navigation
        }
    }

    // The champion area, not made under the table; by address, so that the page's types load
    // only once it is first shown.
    Loader {
        active: !championsScreen.arrangement.table
        x: championsScreen.arrangement.narrow ? 0 : championsScreen.arrangement.column
        y: championsScreen.arrangement.narrow ? narrowSearch.height + 24 : 0
        width: championsScreen.width - x
        height: championsScreen.height - y
        Component.onCompleted: setSource("ChampionArea.qml", { screen: championsScreen })
    }

    // The search results of the narrow arrangement, while text is typed; made only in it.
    BoundLoader {
        active: searchResults.active
        x: searchResults.x
        y: searchResults.y
        width: searchResults.width
        height: searchResults.height
        sourceComponent: BlurredShadow {
            objectName: "searchResultsShadow"
            visible: championsScreen.searchDropped
            color: Qt.rgba(0, 0, 0, 0.62)
            blur: 30
            offsetY: 22
            cornerRadius: 16
        }
    }
    BoundLoader {
        id: searchResults
        active: championsScreen.arrangement.narrow
        // 50 below the screen's top: 8 under the search box (12 padding, 30 high).
        x: 12
        y: 50
        width: championsScreen.width - 24
        height: 360
        sourceComponent: Rectangle {
            objectName: "searchResults"
            readonly property string layoutOverlay: "the search results drop down over the page"
            visible: championsScreen.searchDropped
            radius: 16
            color: Qt.rgba(0.165, 0.149, 0.220, 1)
            ChampionSectionList {
                anchors.fill: parent
                anchors.margins: 8
                list: championsScreen.list
                screen: championsScreen
                learnMarks: false
                skin: "b"
            }
        }
    }

    // A champion's pick-list menu (right click on a row or cell).
    ListMenu {
        id: listMenu
        onChosen: (toggle) => championsScreen.run("list", { key: toggle.on ? "remove" : "add", champion: listMenu.champion, lane: toggle.lane })
    }
}
