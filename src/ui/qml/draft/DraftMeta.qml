import QtQuick
import QtQuick.Layouts
import Tovlin

// The meta section of the draft (a meta list record) at a number of rows: the lane picker and
// the lane's strong champions, the first `rows` of them. `shortNames` labels the jungle and
// support "Jgl" and "Sup" and drops the compact rows' pick-rate column; `compact` draws one-line
// rows, else the champion rows of the panel's lists.
Card {
    titleStyle: "section"
    padding: 12
    spacing: 6
    titleGap: 6
    id: section
    property var record: ({})
    property int rows: 8
    property bool shortNames: false
    property bool compact: false
    property var panel: null

    objectName: "draftMeta"
    visible: rows > 0
    title: record.title || ""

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
        model: section.record.rows || null
        Loader {
            required property var model
            required property int index
            objectName: "metaRow"
            visible: index < section.rows
            active: visible
            Layout.fillWidth: true
            sourceComponent: section.compact ? compactRow : listRow
            readonly property var row: model
        }
    }
    Component {
        id: compactRow
        CompactMetaRow {
            objectName: "compactMetaRow"
            width: parent ? parent.width : 0
            row: parent ? parent.row : ({})
            pickColumn: !section.shortNames
        }
    }
    Component {
        id: listRow
        ChampionListRow {
            objectName: "championListRow"
            width: parent ? parent.width : 0
            row: parent ? parent.row : ({})
        }
    }
}
