pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One section of the browser's list: its header (the tier mark and the upper-cased title) over
// its champions, as rows or as a grid of `columns` cells.
ColumnLayout {
    id: section
    required property KeyedListModel rows
    required property var title
    required property var tier
    required property int index
    property var list: ({})
    property var screen: null
    property int columns: 0
    property string skin: Theme.skin
    spacing: 0
    objectName: "section." + index

    Rectangle {
        visible: !!section.title
        Layout.fillWidth: true
        implicitHeight: 30
        color: section.skin === "b" ? "transparent" : Theme.background
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 8
            Rectangle {
                visible: section.tier !== null
                width: 8
                height: 8
                radius: 4
                color: Theme.tier(section.tier || 0).fill
            }
            PlainText {
                text: (section.title || "").toUpperCase()
                font: Theme.labelFont
                color: Theme.textSecondary
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
        }
    }
    Grid {
        visible: section.columns > 0
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 10
        Layout.bottomMargin: 10
        columns: Math.max(1, section.columns)
        columnSpacing: 18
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
    // arrange, and Qt 6.4's layouts then keep a removed row.
    Column {
        Layout.fillWidth: true
        Repeater {
            model: section.columns > 0 ? null : section.rows
            ChampionRowView {
                required property var model
                width: section.width
                row: model
                screen: section.screen
            }
        }
    }
}
