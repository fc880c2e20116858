pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The player's own record against the lane opponents met on this champion.
Card {
    id: card
    objectName: "recordCard"
    property var records: null

    visible: records !== null && records.rows.count > 0
    title: records ? records.title : ""
    titleStyle: "headline"
    titleGap: 8
    spacing: 8
    Repeater {
        model: card.records ? card.records.rows : null
        RowLayout {
            id: recordRow
            required property var champion
            required property string record
            spacing: 8
            Icon { size: 24; round: true; source: recordRow.champion.icon || "" }
            PlainText { text: recordRow.champion.name; Layout.fillWidth: true; elide: Text.ElideRight }
            PlainText { text: recordRow.record; font: Theme.captionFont; color: Theme.textSecondary }
        }
    }
    PlainText {
        text: card.records ? card.records.note : ""
        font: Theme.captionFont
        color: Theme.textTertiary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
