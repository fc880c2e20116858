pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A titled list of matchups (a matchups record): its first three rows, then its note; nothing
// without rows.
BuildSection {
    id: section
    property var list: null
    readonly property int count: list?.rows.count ?? 0

    visible: count > 0
    title: list?.title ?? ""

    // The rows placed by hand: a layout inside the section's layout would keep the rows' first
    // heights after the window is resized.
    Column {
        id: rows
        objectName: "matchupRows"
        visible: section.count > 0
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: section.count > 0 ? section.list.rows : null
            MatchupRow {
                required property var model
                required property int index
                visible: index < 3
                width: rows.width
                row: model
            }
        }
    }
    PlainText {
        visible: text.length > 0
        Layout.fillWidth: true
        text: section.list?.note ?? ""
        font: Theme.subheadlineFont
        color: Theme.textTertiary
        wrapMode: Text.Wrap
    }
}
