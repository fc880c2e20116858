pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The overview: the most played champions, the recent games (wide, or when nothing else has
// content) and the LP card, side by side from 1100 wide, else one above the other. One layout
// whose columns change, so the cards keep their identity; the recent games are made only while
// they show.
GridLayout {
    id: overview
    objectName: "overviewTab"
    property var page: ({})
    property var host: null
    property real screenWidth: 0
    readonly property bool sideBySide: ProfileLayout.sideBySide(screenWidth)
    readonly property bool recentShown: !!page.recent && page.recent.rows.count > 0
                                        && (ProfileLayout.wide(screenWidth) || page.recentAlways)

    columns: sideBySide ? (recentShown ? 3 : 2) : 1
    columnSpacing: 16
    rowSpacing: 16

    Card {
        capsExpanded: true
        objectName: "playedCard"
        title: overview.page.playedTitle || ""
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        PlainText {
            objectName: "playedEmpty"
            visible: !!overview.page.playedEmpty
            text: overview.page.playedEmpty || ""
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Repeater {
            model: overview.page.played || null
            ChampionGamesRow {
                required property var model
                champion: model.champion
                line: model.line
                fill: model.share
                Layout.fillWidth: true
            }
        }
    }

    BoundLoader {
        active: overview.recentShown
        visible: active
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        sourceComponent: Card {
            capsExpanded: true
            objectName: "recentCard"
            title: overview.page.recent ? overview.page.recent.title : ""
            Repeater {
                model: overview.page.recent ? overview.page.recent.rows : null
                Item {
                    id: recentRow
                    required property var model
                    objectName: "recentGame"
                    Layout.fillWidth: true
                    implicitHeight: matchRow.implicitHeight
                    Accessible.role: Accessible.Button
                    Accessible.name: matchRow.Accessible.name
                    Accessible.onPressAction: recentRow.open()
                    function open() { if (overview.host) overview.host.command("homeMatch", recentRow.model.game ? { game: recentRow.model.game } : {}) }
                    MatchRow {
                        id: matchRow
                        width: parent.width
                        row: recentRow.model
                        compact: true
                    }
                    TapHandler { onTapped: recentRow.open() }
                }
            }
        }
    }

    LPCurveView {
        objectName: "lpCard"
        lp: overview.page.lp || ({})
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
    }
}
