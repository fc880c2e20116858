pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One lane of the pick list section: a chosen position's label, or the position picker with
// its note for a lane the player picks here; then the lane's list.
ColumnLayout {
    id: column
    // A list's row: null for a moment while the section lets the column go.
    property var record: ({})
    property var panel: null
    property var labels: null  // the position picker's
    // A chosen position carries no picker; the second column's picker sets the second lane.
    readonly property bool chosen: (record?.lanePicker ?? null) === null
    readonly property bool second: record?.lanePicker === true

    spacing: 6

    SectionLabel {
        visible: column.chosen
        topPadding: 4
        title: column.record?.title ?? ""
        color: Theme.textSecondary
    }
    PositionPicker {
        objectName: "pickLanePicker"
        visible: !column.chosen
        Layout.topMargin: 4
        lane: column.record?.lane || ""
        labels: column.labels
        onChosen: (lane) => { if (column.panel) column.panel.run("metaLane", { lane: lane, second: column.second }) }
    }
    Note {
        visible: !column.chosen && text.length > 0
        text: column.chosen ? "" : column.record?.note || ""
    }
    PickList {
        Layout.fillWidth: true
        record: column.record
        panel: column.panel
    }
}
