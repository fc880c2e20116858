pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One ranked queue: its title, the rank, and for a ranked entry the LP bar with the LP and
// the won/lost record. Read as one element.
ColumnLayout {
    id: cell
    objectName: "rankCell"
    property var rank: ({})
    readonly property bool ranked: rank.lp !== undefined && rank.lp !== null
    // The width the cell may take (0: its natural width). Where the bar's row is wider, the
    // record goes under the bar rather than past the band's edge.
    property real room: 0
    readonly property real rowWidth: 150 + 8 + lpText.implicitWidth + (cell.rank.record ? 8 + recordUnder.implicitWidth : 0)
    readonly property bool recordBelow: cell.room > 0 && cell.rowWidth > cell.room

    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: [rank.title, rank.rank, rank.lpText, rank.record].filter((t) => !!t).join(", ")

    PlainText { text: cell.rank.title || ""; font: Theme.captionFont; color: Theme.textSecondary }
    PlainText {
        objectName: "rankText"
        text: cell.rank.rank || ""
        font.family: Theme.family
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }
    RowLayout {
        visible: cell.ranked
        spacing: 8
        RateFill {
            objectName: "lpBar"
            fill: (cell.rank.lp || 0) / 100
            fillColor: Theme.lavender
            Layout.preferredWidth: 150
            Layout.preferredHeight: 3
        }
        PlainText { id: lpText; objectName: "lpText"; text: cell.rank.lpText || ""; font: Theme.captionFont; color: Theme.textSecondary }
        PlainText {
            objectName: "recordText"
            visible: !!cell.rank.record && !cell.recordBelow
            text: cell.rank.record || ""
            font: Theme.captionFont
            color: Theme.textSecondary
        }
    }
    PlainText {
        id: recordUnder
        objectName: "recordBelow"
        visible: cell.ranked && !!cell.rank.record && cell.recordBelow
        text: cell.rank.record || ""
        font: Theme.captionFont
        color: Theme.textSecondary
    }
}
