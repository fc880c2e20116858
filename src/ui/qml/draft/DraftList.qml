pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A titled list of suggested champions (a list record: the counters to the lane opponent or
// the player's pool); on the player's pick turn its rows pick like the pick section's.
Card {
    id: section
    property var list: null
    property bool clickable: false
    property bool busy: false
    property var selectedId: null
    property var panel: null

    readonly property bool shown: list !== null && list.rows.count > 0
    visible: shown
    titleStyle: "section"
    padding: 12
    spacing: 6
    titleGap: 6
    title: list?.title ?? ""
    titleColor: Theme.textSecondary

    Repeater {
        model: section.list?.rows ?? null
        delegate: SuggestionRow {
            required property var model
            Layout.fillWidth: true
            row: model
            clickable: section.clickable
            busy: section.busy
            selected: model.id === section.selectedId
            panel: section.panel
        }
    }
    Note { text: section.list?.note ?? "" }
}
