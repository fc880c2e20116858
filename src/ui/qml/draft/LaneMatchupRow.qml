pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The lane opponent in one row (a lane row record): his square icon in a red rounded ring,
// then one text of "Matchup vs …", the pick's win share in bold and the games in the
// secondary colour, two lines at most. The texts are escaped: only the runs' looks are markup.
RowLayout {
    id: row
    objectName: "laneMatchupRow"
    property var lane: null
    readonly property string title: lane?.title ?? ""
    readonly property string rate: lane?.rate ?? ""
    readonly property string games: lane?.games ?? ""

    visible: lane !== null
    spacing: 10

    Icon {
        objectName: "laneOpponentIcon"
        size: 32
        square: true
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
    MarkupText {
        objectName: "laneMatchupText"
        Layout.fillWidth: true
        textFormat: Text.StyledText
        font: Theme.calloutFont
        color: Theme.text
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        text: Markup.escaped(row.title)
              + (row.rate.length > 0 ? "<b>" + Markup.escaped(" \u00b7 " + row.rate) + "</b>" : "")
              + (row.games.length > 0 ? "<font color=\"" + Theme.textSecondary + "\">" + Markup.escaped(" \u00b7 " + row.games) + "</font>" : "")
        Accessible.role: Accessible.StaticText
        Accessible.name: row.title + (row.rate.length > 0 ? " \u00b7 " + row.rate : "")
                         + (row.games.length > 0 ? " \u00b7 " + row.games : "")
    }
}
