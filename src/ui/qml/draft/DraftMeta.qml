import QtQuick
import QtQuick.Layouts
import Tovlin
import "../frame"
import "../panel"

// The meta section of the draft (a meta list record) at a number of rows: the lane picker and
// the lane's strong champions, the first `rows` of them.
SectionCard {
    id: section
    property var record: ({})
    property int rows: 8
    property var texts: null
    property var panel: null

    objectName: "draftMeta"
    visible: rows > 0
    title: record.title || ""

    PositionPicker {
        lane: section.record.lane || ""
        texts: section.texts
        onChosen: (lane) => { if (section.panel) section.panel.run("metaLane", { lane: lane, second: false }) }
    }
    Note { text: section.record.note || "" }
    Repeater {
        model: section.record.rows || null
        CompactMetaRow {
            required property var model
            required property int index
            objectName: "metaRow"
            visible: index < section.rows
            Layout.fillWidth: true
            row: model
            texts: section.texts
        }
    }
}
