pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One section of the browser's list: its header (the tier mark and the upper-cased title) over
// its champions, as rows or as a grid of `columns` cells.
Item {
    id: section
    required property KeyedListModel rows
    required property var title
    required property var tier
    required property int index
    property var list: ({})
    property var screen: null
    property int columns: 0
    property bool learnMarks: true
    property string skin: Theme.skin
    objectName: "section." + index
    implicitHeight: body.implicitHeight

    // Held at the top of the list while this section's rows scroll under it.
    SectionHeaderRow {
        visible: !!section.title
        width: section.width
        y: section.ListView.view ? Math.max(0, Math.min(section.ListView.view.contentY - section.y, section.height - 30)) : 0
        title: section.title || ""
        tier: section.tier
        ground: section.skin === "b" ? "transparent" : Theme.background
    }
    ColumnLayout {
        id: body
        width: section.width
        spacing: 0
        Item {
            visible: !!section.title
            Layout.fillWidth: true
            implicitHeight: 30
        }
        // Columns share the width, 14 apart, each holding its 88 wide cell in its middle.
        Grid {
            objectName: "sectionGrid"
            readonly property real column: section.columns > 0 ? (section.width - (section.columns - 1) * 14) / section.columns : 88
            visible: section.columns > 0 && !!section.rows && section.rows.count > 0
            Layout.topMargin: 10
            Layout.bottomMargin: 10
            leftPadding: Math.max(0, (column - 88) / 2)
            columns: Math.max(1, section.columns)
            columnSpacing: Math.max(14, column + 14 - 88)
            rowSpacing: 18
            Repeater {
                model: section.columns > 0 ? section.rows : null
                ChampionGridCell {
                    required property var model
                    row: model
                    screen: section.screen
                    notOwned: section.list.notOwned || ""
                }
            }
        }
        // In a positioner: the width that picks rows or cells can change while the layouts
        // arrange, and Qt 6.4's layouts then keep a removed row. Hidden in the grid form and
        // while the section holds no row: an emptied positioner keeps the height of its last rows.
        Column {
            objectName: "sectionRows"
            visible: section.columns <= 0 && !!section.rows && section.rows.count > 0
            Layout.fillWidth: true
            Repeater {
                model: section.columns > 0 ? null : section.rows
                ChampionRowView {
                    required property var model
                    width: section.width
                    row: model
                    screen: section.screen
                    learnMarks: section.learnMarks
                }
            }
        }
    }
}
