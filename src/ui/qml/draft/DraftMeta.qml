pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The meta section of the draft (a meta list record) at a number of rows: the lane picker and
// the lane's strong champions, the first `rows` of them. `shortNames` labels the jungle and
// support "Jgl" and "Sup" and drops the compact rows' pick-rate column; `compact` draws one-line
// rows, else the champion rows of the panel's lists.
Card {
    id: section
    property var record: ({})
    property int rows: 8
    property bool shortNames: false
    property bool compact: false
    property var panel: null

    objectName: "draftMeta"
    visible: rows > 0
    titleStyle: "section"
    padding: 12
    spacing: 6
    titleGap: 6
    title: record.title

    // The picker's labels: the short ones where they exist, else the lane's name.
    QtObject {
        id: shortLabels
        readonly property var lanes: ["jungle", "support"]
        function indexOf(lane) { return lanes.indexOf(lane) >= 0 ? lanes.indexOf(lane) : -1 }
        function get(i) { return { title: Texts.label("lane.short." + lanes[i]) } }
    }

    PositionPicker {
        lane: section.record.lane || ""
        labels: section.shortNames ? shortLabels : null
        onChosen: (lane) => { if (section.panel) section.panel.run("metaLane", { lane: lane, second: false }) }
    }
    Note { text: section.record.note || "" }
    Repeater {
        model: section.record.rows
        // A row is made only while it is among the shown ones, in the form asked for, and sized
        // as a loader sizes its item.
        Item {
            id: metaRow
            required property var model
            required property int index
            property Item shownRow: null
            // Among the shown rows: not the item's visibility, which turns true for a moment
            // while the card is taken down.
            readonly property bool listed: index < (section?.rows ?? 0)
            objectName: "metaRow"
            visible: listed
            Layout.fillWidth: true
            implicitWidth: shownRow ? shownRow.implicitWidth : 0
            implicitHeight: shownRow ? shownRow.implicitHeight : 0

            function took(item) { shownRow = item }
            function gave(item) { if (shownRow === item) shownRow = null }

            Repeater {
                model: metaRow.listed && (section?.compact ?? false) ? 1 : 0
                CompactMetaRow {
                    objectName: "compactMetaRow"
                    width: metaRow.width
                    height: metaRow.height
                    row: metaRow.model
                    pickColumn: !section.shortNames
                }
                onItemAdded: (index, item) => metaRow.took(item)
                onItemRemoved: (index, item) => metaRow.gave(item)
            }
            Repeater {
                model: metaRow.listed && !(section?.compact ?? true) ? 1 : 0
                ChampionListRow {
                    objectName: "championListRow"
                    width: metaRow.width
                    height: metaRow.height
                    row: metaRow.model
                }
                onItemAdded: (index, item) => metaRow.took(item)
                onItemRemoved: (index, item) => metaRow.gave(item)
            }
        }
    }
}
