pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The lane opponent in one row (a lane row record): his icon in a red rounded ring, then
// "Matchup vs …" with the pick's win share in bold and the games in the secondary colour.
RowLayout {
    id: row
    objectName: "laneMatchupRow"
    property var lane: null
    readonly property string rate: lane?.rate ?? ""
    readonly property string games: lane?.games ?? ""

    visible: lane !== null
    spacing: 10

    Icon {
        objectName: "laneOpponentIcon"
        size: 32
        source: row.lane?.opponent?.icon ?? ""
        Rectangle {
            objectName: "laneOpponentRing"
            anchors.fill: parent
            radius: 7
            color: "transparent"
            border.width: 2
            border.color: Theme.red
        }
    }
    // One line of three runs: the title, the rate in bold, the games in the secondary colour;
    // the runs wrap as a whole, two lines at most.
    Flow {
        id: runs
        objectName: "laneMatchupText"
        Layout.fillWidth: true
        Accessible.role: Accessible.StaticText
        Accessible.name: [row.lane?.title ?? "", row.rate, row.games].filter(t => t.length > 0).join(" · ")
        PlainText {
            objectName: "laneMatchupTitle"
            width: Math.min(implicitWidth, runs.width)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: row.lane?.title ?? ""
            font: Theme.calloutFont
        }
        PlainText {
            objectName: "laneMatchupRate"
            visible: row.rate.length > 0
            text: " · " + row.rate
            font.family: Theme.calloutFont.family
            font.pixelSize: Theme.calloutFont.pixelSize
            font.bold: true
        }
        PlainText {
            objectName: "laneMatchupGames"
            visible: row.games.length > 0
            text: " · " + row.games
            font: Theme.calloutFont
            color: Theme.textSecondary
        }
    }
}
