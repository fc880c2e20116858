pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The browser beside the champion page: the list column (search, positions, the toolbar and
// the sectioned list) or, with the grid on and room for it, the wide grid with its one-row
// toolbar.
Item {
    id: column
    property var list: ({})
    property var screen: null
    property bool wideGrid: false
    property real pageWidth: 0
    readonly property alias sectionList: sectionList
    readonly property alias searchHeader: search
    readonly property bool classesChosen: (list.filterCount || 0) > 0
    // Grid is offered only where the wide grid can stand.
    readonly property list<string> hiddenViews: ChampionLayout.gridOffered(column.pageWidth) ? [] : ["grid"]

    Rectangle {
        anchors.fill: parent
        visible: !column.wideGrid
        color: Theme.skin === "b" ? Qt.rgba(0.035, 0.031, 0.051, 0.5) : Theme.background
    }
    Rectangle {
        visible: !column.wideGrid
        anchors.right: column.right
        width: 1
        height: column.height
        color: Qt.rgba(0.141, 0.125, 0.184, 1)
    }
    Panel {
        visible: column.wideGrid
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.topMargin: 16
        anchors.bottomMargin: 16
    }

    ColumnLayout {
        anchors.fill: parent
        // The list column's toolbar stands in its width less these 12 and 12.
        anchors.leftMargin: column.wideGrid ? 36 : 12
        anchors.rightMargin: column.wideGrid ? 16 : 12
        anchors.topMargin: column.wideGrid ? 32 : 14
        anchors.bottomMargin: column.wideGrid ? 32 : 0
        spacing: column.wideGrid ? 12 : 10

        // The list column's rows, or the wide grid's one toolbar row.
        GridLayout {
            objectName: "browserHeader"
            Layout.fillWidth: true
            // One flow for both forms: only the column count changes with the width.
            columns: column.wideGrid ? 8 : 1
            rowSpacing: 10
            columnSpacing: 10
            SearchHeader {
                id: search
                Layout.fillWidth: !column.wideGrid
                Layout.preferredWidth: column.wideGrid ? 240 : -1
                list: column.list
                screen: column.screen
                ids: column.screen.navigation
            }
            Segmented {
                objectName: "positionPicker"
                Layout.fillWidth: !column.wideGrid
                entries: column.list.positions || null
                current: column.list.position || "all"
                titles: ({ jungle: Texts.label("lane.short.jungle"), support: Texts.label("lane.short.support") })
                onChosen: (key) => column.screen.browse("position", { value: key })
            }
            BrowserToolbar {
                id: toolbar
                visible: !column.wideGrid
                Layout.fillWidth: true
                available: column.width - 24
                list: column.list
                screen: column.screen
                hiddenViews: column.hiddenViews
            }
            // The wide grid's toolbar continues in the same row.
            FiltersButton { visible: column.wideGrid; list: column.list; screen: column.screen }
            ClassChips { visible: column.wideGrid; list: column.list; screen: column.screen }
            Item { visible: column.wideGrid; Layout.fillWidth: true; Layout.minimumWidth: 8 }
            PlainText { visible: column.wideGrid; text: column.list.count || ""; font: Theme.captionFont; color: Theme.textSecondary }
            ChoiceMenu {
                visible: column.wideGrid
                plain: true
                lead: column.list.groupTitle || ""
                help: column.list.groupTitle || ""
                entries: column.list.groups || null
                current: column.list.group || ""
                onChosen: (key) => column.screen.browse("group", { value: key })
            }
            Segmented {
                visible: column.wideGrid
                entries: column.list.views || null
                current: column.list.view || "list"
                onChosen: (key) => column.screen.browse("view", { value: key })
            }
        }
        Rectangle {
            visible: column.wideGrid
            Layout.fillWidth: true
            Layout.leftMargin: -16
            Layout.rightMargin: -16
            implicitHeight: 1
            color: Qt.rgba(0.141, 0.125, 0.184, 1)
        }
        ChampionSectionList {
            id: sectionList
            Layout.fillWidth: true
            Layout.fillHeight: true
            list: column.list
            screen: column.screen
            columns: column.wideGrid ? ChampionLayout.gridColumns(sectionList.width, 88, 14) : 0
        }
    }
}
