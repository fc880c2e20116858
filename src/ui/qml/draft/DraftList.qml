pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A titled list of suggested champions (a list record: the counters to the lane opponent, or
// the player's pool with, in the ban phase while declaring, the pick's turn-state line); on the
// player's pick turn its rows pick like the pick section's.
Card {
    id: section
    // Rows made with the list are there from the start; only rows added later come in.
    property bool settled: false
    Timer { running: true; interval: 0; onTriggered: section.settled = true }
    property var list: null
    // "counter" or "mine": the rows' list, which keys their hover apart from other lists'.
    property string kind: "counter"
    // The turn-state line that heads the list, or null.
    property var status: null
    property bool statusBold: false
    property bool statusDone: false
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

    TurnStateLine {
        objectName: "poolTurnState"
        textName: "poolTurnStateText"
        Layout.fillWidth: true
        status: section.status
        bold: section.statusBold
        done: section.statusDone
    }
    Repeater {
        model: section.list?.rows ?? null
        // Each row comes in as it is inserted, on an item around it, so that the row's own
        // opacity (a dimmed or waiting row) stays its own.
        delegate: Item {
            id: entry
            required property var model
            required property int index
            Layout.fillWidth: true
            implicitWidth: listRow.implicitWidth
            implicitHeight: listRow.implicitHeight
            z: listRow.z
            transform: RowEntrance { row: entry; index: entry.index; atMaking: section.settled }
            SuggestionRow {
                id: listRow
                width: entry.width
                row: entry.model
                kind: section.kind
                clickable: section.clickable
                busy: section.busy
                selected: entry.model.id === section.selectedId
                panel: section.panel
            }
        }
    }
    Note { text: section.list?.note ?? "" }
}
