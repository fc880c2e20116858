pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// Both teams in lane pairs (the game part's `players` record): the heading with its caption,
// then one lane row per pair at the given height, the first one with the lane-gold caption.
ColumnLayout {
    id: column
    objectName: "playersColumn"
    property var players: null
    property real rowHeight: 120
    spacing: 10

    RowLayout {
        spacing: 12
        Layout.fillWidth: true
        SectionLabel {
            title: column.players?.title ?? ""
            color: Theme.textSecondary
        }
        // One line, cut at its end where the column is narrow.
        PlainText {
            readonly property bool cutAllowed: true
            Layout.fillWidth: true
            text: column.players?.caption ?? ""
            font: Theme.captionFont
            color: Theme.textSecondary
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    Repeater {
        id: rows
        model: column.players?.rows ?? null
        LaneRow {
            required property var model
            required property int index
            objectName: "laneRow"
            Layout.fillWidth: true
            // The given height exactly, however the column is stretched.
            Layout.preferredHeight: column.rowHeight
            Layout.minimumHeight: column.rowHeight
            Layout.maximumHeight: column.rowHeight
            lane: model
            caption: index === 0
            laneGold: column.players?.laneGold ?? ""
        }
    }
}
