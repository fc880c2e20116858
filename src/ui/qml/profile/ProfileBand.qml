pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The band of one player: the name block (name, subtitle, the result chips), the ranks area
// (the win-rate ring, one cell per queue) and the mastery box over the splash art. It takes the
// first of three arrangements that fits: one row, a column with the ranks side by side, or a
// column with the rank cells stacked too. A piece without content is left out.
Item {
    id: root
    objectName: "profileBand"
    property var band: ({})
    property var host: null
    readonly property var ranks: root.band.ranks || null
    readonly property bool hasMasteries: !!root.band.masteries && root.band.masteries.count > 0
    readonly property string arrangement: ProfileLayout.bandArrangement(width, nameBlock.implicitWidth,
                                                                        ranksRowWidth.implicitWidth,
                                                                        hasMasteries ? masteryBox.implicitWidth : 0)

    implicitHeight: Math.max(116, grid.implicitHeight + 40)

    Panel { anchors.fill: parent; ground: Theme.card }
    HeaderArt {
        objectName: "bandArt"
        anchors.fill: parent
        url: root.band.art || ""
        radius: 16
    }

    // The ranks in a row, measured for the arrangement.
    Row {
        id: ranksRowWidth
        visible: false
        spacing: 28
        Item { width: root.band.ring ? 60 : 0; height: 1 }
        Repeater {
            model: root.ranks
            RankCell { required property var model; rank: model }
        }
    }

    GridLayout {
        id: grid
        x: 20
        y: 20
        width: root.width - 40
        columns: root.arrangement === "wide" ? 4 : 1
        columnSpacing: 28
        rowSpacing: 14

        ColumnLayout {
            id: nameBlock
            objectName: "nameBlock"
            spacing: 6
            Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft
            PlainText {
                objectName: "bandName"
                text: root.band.name || ""
                font.family: Theme.family
                font.pixelSize: 28
                font.weight: Font.Bold
                maximumLineCount: 1
            }
            PlainText {
                objectName: "bandSubtitle"
                visible: text.length > 0
                text: root.band.subtitle || ""
                font: Theme.captionFont
                color: Theme.textSecondary
            }
            Row {
                objectName: "resultStrip"
                visible: !!root.band.recent && root.band.recent.count > 0
                spacing: 3
                Repeater {
                    model: root.band.recent || null
                    Rectangle {
                        id: result
                        required property var model
                        width: 22
                        height: 18
                        radius: 3
                        color: result.model.win ? Theme.green : Theme.red
                        Accessible.role: Accessible.StaticText
                        Accessible.name: result.model.help
                        HoverHandler { id: chipHover }
                        HelpTip { shown: chipHover.hovered; text: result.model.help; delay: 600 }
                        PlainText {
                            anchors.centerIn: parent
                            text: result.model.letter
                            font: Theme.badgeFont
                            color: Theme.surface
                        }
                    }
                }
            }
        }

        GridLayout {
            id: ranksArea
            objectName: "ranksArea"
            Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft
            readonly property bool ringShown: !!root.band.ring
            readonly property bool stacked: root.arrangement === "narrow"
            columnSpacing: 28
            rowSpacing: 14

            WinRateRing {
                id: ring
                objectName: "winRateRing"
                visible: !!root.band.ring
                ring: root.band.ring || ({})
                Layout.row: 0
                Layout.column: 0
                Layout.rowSpan: ranksArea.stacked ? Math.max(1, root.ranks ? root.ranks.count : 1) : 1
                onOpen: if (root.host) root.host.command("profileTab", { value: "matches" })
            }
            Repeater {
                model: root.ranks
                RankCell {
                    required property var model
                    required property int index
                    rank: model
                    room: ranksArea.stacked ? grid.width - (ranksArea.ringShown ? ring.implicitWidth + ranksArea.columnSpacing : 0) : 0
                    Layout.row: ranksArea.stacked ? index : 0
                    Layout.column: (ranksArea.stacked ? 0 : index) + (ranksArea.ringShown ? 1 : 0)
                }
            }
        }

        Item {
            visible: root.arrangement === "wide"
            Layout.fillWidth: true
            Layout.minimumWidth: 0
        }

        Item {
            id: masteryBox
            objectName: "masteryBox"
            visible: root.hasMasteries
            implicitWidth: masteryRow.implicitWidth + 28
            implicitHeight: masteryRow.implicitHeight + 24
            Layout.alignment: Qt.AlignVCenter | Qt.AlignLeft
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: Theme.surface
                opacity: 0.7
            }
            RowLayout {
                id: masteryRow
                x: 14
                y: 10
                spacing: 12
                PlainText {
                    text: root.band.masteryTitle || ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                }
                Repeater {
                    model: root.band.masteries || null
                    Item {
                        id: chip
                        required property var model
                        objectName: "masteryChip"
                        implicitWidth: 44
                        implicitHeight: 51
                        Accessible.role: Accessible.StaticText
                        Accessible.name: model.help
                        HoverHandler { id: masteryHover }
                        HelpTip { shown: masteryHover.hovered; text: chip.model.help; delay: 600 }
                        Icon {
                            source: chip.model.champion.icon || ""
                            size: 44
                        }
                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 44 - height / 2 + 3
                            width: badge.implicitWidth + 10
                            height: badge.implicitHeight + 2
                            radius: height / 2
                            color: Theme.surface
                            PlainText {
                                id: badge
                                anchors.centerIn: parent
                                text: chip.model.badge
                                font: Theme.badgeFont
                                color: Theme.lavender
                            }
                        }
                    }
                }
            }
        }
    }
}
