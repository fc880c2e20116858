pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The summary of the listed games (the matches record's trends and champions): three trend tiles
// with their sparklines, and the top champions' chips that choose or lift the champion filter.
ColumnLayout {
    id: root
    property var matches: ({})
    signal run(string name, var fields)
    spacing: 8

    Flow {
        objectName: "trendTiles"
        visible: !!root.matches.trends && root.matches.trends.count > 0
        Layout.fillWidth: true
        spacing: 10
        Repeater {
            model: root.matches.trends || null
            Rectangle {
                id: trend
                required property var model
                objectName: "trendTile"
                width: 200
                height: tile.implicitHeight + 20
                radius: 12
                color: Theme.card
                Accessible.role: Accessible.StaticText
                Accessible.name: model.title + " " + model.now + " " + (model.change || "")
                ColumnLayout {
                    id: tile
                    x: 10; y: 10
                    width: trend.width - 20
                    spacing: 4
                    PlainText { text: trend.model.title; font: Theme.captionFont; color: Theme.textSecondary; elide: Text.ElideRight; Layout.fillWidth: true }
                    RowLayout {
                        spacing: 8
                        PlainText { text: trend.model.now; font: Theme.numberFont }
                        PlainText {
                            visible: text.length > 0
                            text: trend.model.change || ""
                            font: Theme.captionFont
                            color: trend.model.good === true ? Theme.green : (trend.model.good === false ? Theme.red : Theme.textSecondary)
                        }
                    }
                    Sparkline { Layout.fillWidth: true; Layout.preferredHeight: 30; values: trend.model.values }
                }
            }
        }
    }
    PlainText {
        visible: !!root.matches.champions && root.matches.champions.count > 0
        text: root.matches.championsTitle || ""
        font: Theme.labelFont
        color: Theme.textSecondary
    }
    Flow {
        objectName: "championChips"
        Layout.fillWidth: true
        Layout.bottomMargin: 6
        spacing: 8
        Repeater {
            model: root.matches.champions || null
            Rectangle {
                id: chip
                required property var model
                objectName: "championChip_" + model.champion.id
                width: chipRow.implicitWidth + 16
                height: 34
                radius: 17
                color: model.on ? Theme.lavenderDeep : Theme.well
                border.color: model.on ? Theme.lavender : Theme.line
                Accessible.role: Accessible.Button
                Accessible.name: model.help
                RowLayout {
                    id: chipRow
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    Icon { size: 22; round: true; source: chip.model.champion.icon || "" }
                    PlainText { text: chip.model.games; font: Theme.captionFont }
                    PlainText { text: chip.model.rate; font: Theme.captionFont; color: chip.model.win ? Theme.green : Theme.red }
                }
                TapHandler {
                    onTapped: chip.model.on ? root.run("matchFilter", { key: "champion" })
                                            : root.run("matchFilter", { key: "champion", champion: chip.model.champion.id })
                }
            }
        }
    }
}
