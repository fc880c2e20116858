pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A champion row of the panel's lists: the round icon with its place, the name line over the
// caption, and on the right the recent form, else the detail text, else the rates.
RowLayout {
    id: rowItem
    // A list's row: null for a moment while the list lets the row go.
    property var row: ({})
    readonly property var form: row?.form ?? null
    readonly property bool hasForm: form !== null && form.length > 0
    readonly property bool hasRate: !!row?.rate

    spacing: 8

    Item {
        implicitWidth: 26
        implicitHeight: 26
        Icon { size: 26; round: true; source: rowItem.row?.icon || "" }
        NumberBadge {
            visible: (rowItem.row?.place ?? null) !== null
            number: rowItem.row?.place || 0
        }
    }
    ColumnLayout {
        spacing: 0
        Layout.fillWidth: true
        ChampionLine { row: rowItem.row }
        PlainText {
            visible: text.length > 0
            text: rowItem.row?.synergy || ""
            font: Theme.subheadlineFont
            color: Theme.green
        }
        PlainText {
            visible: text.length > 0
            text: rowItem.row?.caption || ""
            font: Theme.subheadlineFont
            color: Theme.textSecondary
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }
    FormRings {
        visible: rowItem.hasForm
        form: rowItem.hasForm ? rowItem.form : []
    }
    PlainText {
        objectName: "rowDetail"
        visible: !rowItem.hasForm && (text.length > 0 || !rowItem.hasRate)
        text: rowItem.row?.detail || ""
        font: Theme.subheadlineFont
        color: Theme.textSecondary
    }
    ColumnLayout {
        visible: !rowItem.hasForm && !rowItem.row?.detail && rowItem.hasRate
        spacing: -2
        property string layoutOverlay: "the win rate and the pick rate stand 2 closer than their line boxes"
        PlainText {
            Layout.alignment: Qt.AlignRight
            text: rowItem.row?.rate || ""
            font: Theme.subheadlineFont
            color: Theme.tone(rowItem.row?.tone || "muted")
        }
        PlainText {
            Layout.alignment: Qt.AlignRight
            text: rowItem.row?.pick || ""
            font: Theme.subheadlineFont
            color: Theme.textTertiary
        }
    }
}
