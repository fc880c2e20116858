pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The summary of the listed games (the matches record's trends and champions): three trend
// tiles 170 wide with their sparklines, then the top champions as small column cards that
// choose or lift the champion filter, beside the tiles where they fit, else under them. Each
// tile and card explains itself on hover.
Flow {
    id: root
    property var matches: ({})
    signal run(string name, var fields)

    readonly property int tileCount: root.matches.trends ? root.matches.trends.count : 0
    readonly property int chipCount: root.matches.champions ? root.matches.champions.count : 0
    visible: tileCount > 0
    spacing: 12

    Repeater {
        model: root.matches.trends || null
        Rectangle {
            id: trend
            required property var model
            objectName: "trendTile"
            width: 170
            height: tile.implicitHeight + 24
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
                Sparkline { Layout.fillWidth: true; Layout.preferredHeight: 34; values: trend.model.values }
            }
            HoverHandler { id: trendHover }
            HelpTip { shown: trendHover.hovered; text: trend.model.help || "" }
        }
    }
    Column {
        id: champions
        visible: root.chipCount > 0
        spacing: 6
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
}
