import QtQuick
import QtQuick.Layouts
import Tovlin

// The player's own record against the lane opponents met on this champion.
Item {
    id: card
    objectName: "recordCard"
    property var records: null

    visible: !!records && records.rows.count > 0
    implicitHeight: visible ? body.implicitHeight + 32 : 0
    Panel { anchors.fill: parent }
    ColumnLayout {
        id: body
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8
        PlainText { text: card.records ? card.records.title : ""; font: Theme.headlineFont }
        Repeater {
            model: card.records ? card.records.rows : null
            RowLayout {
                required property var champion
                required property string record
                spacing: 8
                Icon { size: 24; round: true; source: parent.champion.icon || "" }
                PlainText { text: parent.champion.name; Layout.fillWidth: true; elide: Text.ElideRight }
                PlainText { text: parent.record; font: Theme.captionFont; color: Theme.textSecondary }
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
}
