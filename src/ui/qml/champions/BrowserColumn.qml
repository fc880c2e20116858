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
        anchors.leftMargin: column.wideGrid ? 36 : 12
        anchors.rightMargin: column.wideGrid ? 16 : 12
        anchors.topMargin: column.wideGrid ? 32 : 14
        anchors.bottomMargin: column.wideGrid ? 32 : 0
        spacing: column.wideGrid ? 12 : 10

        // The list column's rows, or the wide grid's one toolbar row.
        GridLayout {
            objectName: "browserToolbar"
            Layout.fillWidth: true
            // One flow for both forms: only the column count changes with the width.
            columns: column.wideGrid ? 9 : 1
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
                onChosen: (key) => column.screen.browse("position", { value: key })
            }
            RowLayout {
                visible: !column.classesChosen && !column.wideGrid
                Layout.fillWidth: true
                spacing: 6
                FiltersButton { list: column.list; screen: column.screen }
                ChoiceMenu {
                    objectName: "groupingMenu"
                    entries: column.list.groups || null
                    current: column.list.group || ""
                    onChosen: (key) => column.screen.browse("group", { value: key })
                }
                Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }
                Segmented {
                    objectName: "viewSwitch"
                    entries: column.list.views || null
                    current: column.list.view || "list"
                    hidden: column.hiddenViews
                    onChosen: (key) => column.screen.browse("view", { value: key })
                }
            }
            ColumnLayout {
                visible: column.classesChosen && !column.wideGrid
                Layout.fillWidth: true
                spacing: 10
                RowLayout {
                    spacing: 6
                    FiltersButton { list: column.list; screen: column.screen }
                    Item { Layout.fillWidth: true }
                    PlainText { objectName: "championCount"; text: column.list.count || ""; font: Theme.captionFont; color: Theme.textSecondary }
                }
                ClassChips { Layout.fillWidth: true; list: column.list; screen: column.screen }
                RowLayout {
                    spacing: 6
                    ChoiceMenu {
                        entries: column.list.groups || null
                        current: column.list.group || ""
                        onChosen: (key) => column.screen.browse("group", { value: key })
                    }
                    Item { Layout.fillWidth: true; Layout.minimumWidth: 4 }
                    Segmented {
                        entries: column.list.views || null
                        current: column.list.view || "list"
                        hidden: column.hiddenViews
                        onChosen: (key) => column.screen.browse("view", { value: key })
                    }
                }
            }
            // The wide grid's toolbar continues in the same row.
            FiltersButton { visible: column.wideGrid; list: column.list; screen: column.screen }
            ClassChips { visible: column.wideGrid; list: column.list; screen: column.screen; Layout.fillWidth: true }
            PlainText { visible: column.wideGrid; text: column.list.count || ""; font: Theme.captionFont; color: Theme.textSecondary }
            ChoiceMenu {
                id: wideGroups
                visible: column.wideGrid
                title: (column.list.groupTitle || "") + ": " + wideGroups.currentTitle()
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
            columns: column.wideGrid ? ChampionLayout.gridColumns(sectionList.width, 88 + 8, 14) : 0
        }
    }
}
