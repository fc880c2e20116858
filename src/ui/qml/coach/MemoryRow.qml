pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One earlier overview: its day, its focus with the challenge's outcome, and how its focus
// pattern changed in the overview after it.
RowLayout {
    id: memoryRow
    objectName: "memoryRow"
    property var row: null
    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: row ? [row.day, row.focus + " · " + row.outcome].concat(
        row.change ? [row.change.title + "  " + row.change.then + " → " + row.change.now] : []).join(", ") : ""

    Text {
        Layout.preferredWidth: 52
        Layout.alignment: Qt.AlignTop
        text: memoryRow.row ? memoryRow.row.day : ""
        textFormat: Text.PlainText
        font.family: Theme.family
        font.pixelSize: 12
        color: Theme.textTertiary
        topPadding: 2
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Flow {
            Layout.fillWidth: true
            spacing: 0
            Text {
                text: memoryRow.row ? memoryRow.row.focus : ""
                textFormat: Text.PlainText
                font.family: Theme.family
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.textSecondary
            }
            Text {
                text: memoryRow.row ? " · " + memoryRow.row.outcome : ""
                textFormat: Text.PlainText
                font.family: Theme.family
                font.pixelSize: 12
                color: Theme.textSecondary
                topPadding: 2
            }
        }
        ChangeLine {
            visible: !!(memoryRow.row && memoryRow.row.change)
            Layout.fillWidth: true
            change: memoryRow.row ? memoryRow.row.change || null : null
            tone: Theme.textSecondary
        }
    }
}
