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
        PlainText { objectName: "lpText"; text: cell.rank.lpText || ""; font: Theme.captionFont; color: Theme.textSecondary }
        PlainText {
            objectName: "recordText"
            visible: !!cell.rank.record
            text: cell.rank.record || ""
            font: Theme.captionFont
            color: Theme.textSecondary
        }
    }
}
