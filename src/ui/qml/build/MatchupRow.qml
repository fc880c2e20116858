pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One matchup (a matchups row): the champion's round icon, its name, the win rate in its tone
// and the games, 32 high (a layout keeps the height of its items, so the row stands in an item
// of that height), one element for the screen reader.
Item {
    id: line
    required property var row
    implicitWidth: content.implicitWidth
    implicitHeight: 32
    Accessible.role: Accessible.StaticText
    Accessible.name: [line.row.champion.name, line.row.rate, line.row.games].join(", ")

    RowLayout {
        id: content
        anchors.fill: parent
        spacing: 8

        Icon { size: 24; round: true; source: line.row.champion.icon ?? ""; Accessible.ignored: true }
        PlainText {
            Layout.fillWidth: true
            text: line.row.champion.name
            font: Theme.calloutFont
            elide: Text.ElideRight
            maximumLineCount: 1
            Accessible.ignored: true
        }
        RateText { text: line.row.rate; tone: line.row.tone; Accessible.ignored: true }
        PlainText { text: line.row.games; font: Theme.subheadlineFont; color: Theme.textTertiary; Accessible.ignored: true }
    }
}
