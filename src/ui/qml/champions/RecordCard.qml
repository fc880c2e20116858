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
    titleStyle: "caps"
    capsExpanded: true
    titleGap: 8
    spacing: 8
    Repeater {
        model: card.records ? card.records.rows : null
        RowLayout {
            id: recordRow
            required property var champion
            required property string record
            Layout.fillWidth: true
            spacing: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: recordRow.champion.name + ", " + recordRow.record
            Icon { size: 24; source: recordRow.champion.icon || ""; Accessible.ignored: true }
            PlainText { text: recordRow.champion.name; font: Theme.calloutFont; Layout.fillWidth: true; elide: Text.ElideRight; Accessible.ignored: true }
            PlainText { Layout.leftMargin: 4; text: recordRow.record; font: Theme.captionFont; color: Theme.textSecondary; Accessible.ignored: true }
        }
    }
    PlainText {
        text: card.records ? card.records.note : ""
        font: Theme.captionFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
