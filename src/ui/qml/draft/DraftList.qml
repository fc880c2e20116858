pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A titled list of suggested champions (a list record: the counters to the lane opponent, or
// the player's pool with, in the ban phase while declaring, the pick's turn-state line); on the
// player's pick turn its rows pick like the pick section's.
Card {
    id: section
    property var list: null
    // "counter" or "mine": the rows' list, which keys their hover apart from other lists'.
    property string kind: "counter"
    // The turn-state line that heads the list, or null.
    property var status: null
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

    RowLayout {
        objectName: "poolTurnState"
        visible: !!section.status && section.status.text.length > 0
        Layout.fillWidth: true
        spacing: 4
        PlainText {
            Layout.fillWidth: true
            Layout.minimumHeight: 2 * fontInfo.pixelSize * 1.3
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            readonly property bool cutAllowed: true
            text: section.status?.text ?? ""
            font.family: Theme.family
            font.pixelSize: 12
            color: section.status ? Theme.tint(section.status.tint) : Theme.text
        }
    }
    Repeater {
        model: section.list?.rows ?? null
        delegate: SuggestionRow {
            required property var model
            Layout.fillWidth: true
            row: model
            kind: section.kind
            clickable: section.clickable
            busy: section.busy
            selected: model.id === section.selectedId
            panel: section.panel
        }
    }
    Note { text: section.list?.note ?? "" }
}
