pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A list of matchups (a matchups record): the title, then per champion its icon, name, win rate
// in its tone and games. The card that holds the list shows its note.
ColumnLayout {
    id: list
    property var list: null

    visible: !!list
    spacing: 8

    SectionLabel { title: list.list?.title ?? "" }
    Repeater {
        model: list.list?.rows ?? null
        RowLayout {
            id: matchup
            required property var champion
            required property string rate
            required property string tone
            required property string games
            Layout.fillWidth: true
            spacing: 8
            Icon { size: 24; round: true; source: matchup.champion.icon || "" }
            PlainText { text: matchup.champion.name; font: Theme.headlineFont; elide: Text.ElideRight; Layout.fillWidth: true }
            PlainText { text: matchup.rate; font: Theme.headlineFont; color: Theme.tone(matchup.tone) }
            PlainText { text: matchup.games; font: Theme.captionFont; color: Theme.textTertiary }
        }
    }
}
