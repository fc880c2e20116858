pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The summary of the listed games (the matches record's trends and champions): three trend
// tiles with their sparklines, then the top champions as small column cards that choose or
// lift the champion filter. Where everything fits on one line the tiles are 170 wide with the
// champions beside them; otherwise the tiles share the width equally and the champions go
// under them. Each tile and card explains itself on hover.
Item {
    id: root
    property var matches: ({})
    signal run(string name, var fields)

    readonly property int tileCount: root.matches.trends ? root.matches.trends.count : 0
    readonly property int chipCount: root.matches.champions ? root.matches.champions.count : 0
    readonly property int tileWidth: 170
    // The one-line arrangement, when its three tiles and the champions fit the width. The
    // filler after them stands one spacing further: without that room the layout squeezes
    // the champions' column and the chips run past the row's end.
    readonly property bool wide: 3 * root.tileWidth + 2 * 12
                                 + (root.chipCount > 0 ? 12 + champions.implicitWidth : 0) + 12 <= root.width
    visible: tileCount > 0
    implicitHeight: grid.implicitHeight

    GridLayout {
        id: grid
        width: root.width
        columnSpacing: root.wide ? 12 : 8
        rowSpacing: 12

        Repeater {
            model: root.matches.trends || null
            Rectangle {
                id: trend
                required property var model
                required property int index
                objectName: "trendTile"
                Layout.row: 0
                Layout.column: trend.index
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: !root.wide
                Layout.preferredWidth: root.wide ? root.tileWidth : 1
                implicitHeight: tile.implicitHeight + 24
                radius: 8
                color: Theme.card
                Accessible.role: Accessible.StaticText
                Accessible.name: model.title + " " + model.now + " " + (model.change || "")
                ColumnLayout {
                    id: tile
                    x: 12; y: 12
                    width: trend.width - 24
                    spacing: 4
                    PlainText { text: trend.model.title; font: Theme.captionFont; color: Theme.textSecondary; elide: Text.ElideRight; Layout.fillWidth: true }
                    RowLayout {
                        spacing: 6
                        PlainText { text: trend.model.now; font.family: Theme.family; font.pixelSize: 17; font.weight: Font.Bold }
                        PlainText {
                            visible: text.length > 0
                            text: trend.model.change || ""
                            font: Theme.badgeFont
                            color: trend.model.good === true ? Theme.green : (trend.model.good === false ? Theme.red : Theme.textSecondary)
                        }
                    }
                    Sparkline { Layout.fillWidth: true; Layout.preferredHeight: 34; points: false; values: trend.model.values }
                }
                HoverHandler { id: trendHover }
                HelpTip { shown: trendHover.hovered; text: trend.model.help || "" }
            }
        }
        Column {
            id: champions
            objectName: "summaryChampions"
            visible: root.chipCount > 0
            spacing: 6
            Layout.row: root.wide ? 0 : 1
            Layout.column: root.wide ? 3 : 0
            Layout.columnSpan: root.wide ? 1 : 3
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft
            PlainText {
                text: root.matches.championsTitle || ""
                font: Theme.captionFont
                color: Theme.textSecondary
            }
            Row {
                objectName: "championChips"
                spacing: 8
                Repeater {
                    model: root.matches.champions || null
                    Rectangle {
                        id: chip
                        required property var model
                        objectName: "championChip_" + model.champion.id
                        width: Math.max(64, chipColumn.implicitWidth + 16)
                        height: chipColumn.implicitHeight + 16
                        radius: 8
                        color: model.on ? Theme.raised : Theme.card
                        Accessible.role: Accessible.Button
                        Accessible.name: model.help
                        Column {
                            id: chipColumn
                            anchors.centerIn: parent
                            spacing: 3
                            Icon { size: 30; round: true; source: chip.model.champion.icon || ""; anchors.horizontalCenter: parent.horizontalCenter }
                            PlainText { text: chip.model.games; font: Theme.badgeFont; color: Theme.textSecondary; anchors.horizontalCenter: parent.horizontalCenter }
                            PlainText { text: chip.model.rate; font: Theme.badgeFont; color: chip.model.win ? Theme.green : Theme.red; anchors.horizontalCenter: parent.horizontalCenter }
                        }
                        HoverHandler { id: chipHover; cursorShape: Qt.PointingHandCursor }
                        HelpTip { shown: chipHover.hovered; text: chip.model.help || "" }
                        TapHandler {
                            onTapped: chip.model.on ? root.run("matchFilter", { key: "champion" })
                                                    : root.run("matchFilter", { key: "champion", champion: chip.model.champion.id })
                        }
                    }
                }
            }
        }
        // In the one-line arrangement the room left over stays after the champions.
        Item {
            visible: root.wide
            Layout.row: 0
            Layout.column: 4
            Layout.fillWidth: true
        }
    }
}
