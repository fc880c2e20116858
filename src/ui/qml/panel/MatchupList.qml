pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A captioned list of matchups (a matchups record): the title, then per champion its icon,
// name, win rate in its tone and games; the note when there are none.
ColumnLayout {
    id: list
    property var list: null

    visible: !!list
    spacing: 8

    SectionLabel { title: list.list ? list.list.title : "" }
    Repeater {
        model: list.list ? list.list.rows : null
        RowLayout {
            required property var model
            Layout.fillWidth: true
            spacing: 8
            Icon { size: 24; round: true; source: model.champion.icon || "" }
            PlainText { text: model.champion.name; font: Theme.headlineFont; elide: Text.ElideRight; Layout.fillWidth: true }
            PlainText { text: model.rate; font: Theme.headlineFont; color: Theme.tone(model.tone) }
            PlainText { text: model.games; font: Theme.captionFont; color: Theme.textTertiary }
        }
    }
    Note { text: list.list && list.list.note ? list.list.note : "" }
}
