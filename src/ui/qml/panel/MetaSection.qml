pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// "Strong right now": a lane picker and the lane's strong champions (a meta list record),
// entering one after another; "Loading…" while the list is empty.
Card {
    titleStyle: "section"
    padding: 12
    spacing: 6
    titleGap: 6
    id: section
    property var record: ({})
    property bool second: false
    signal laneChosen(string lane, bool second)

    // The lane stands in the picker under it.
    title: Texts.label("lobby.meta") || record.title || ""

    PositionPicker {
        objectName: "metaLanePicker"
        lane: section.record.lane || ""
        onChosen: (lane) => section.laneChosen(lane, section.second)
    }
    // "Loading from OP.GG…" while the list is empty, in the subheadline face.
    Note {
        objectName: "metaLoading"
        text: section.record.note || ""
        font: Theme.subheadlineFont
    }
    ListView {
        objectName: "metaRows"
        Layout.fillWidth: true
        implicitHeight: contentHeight
        interactive: false
        // Not navigated: no current row, so no highlight item either.
        currentIndex: -1
        spacing: 6
        model: section.record.rows || null
        populate: RowTransition {}
        add: RowTransition {}
        delegate: CompactMetaRow {
            required property var model
            width: ListView.view ? ListView.view.width : 0
            height: 32
            row: model
        }
    }
}
