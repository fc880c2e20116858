pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The apply bar of an apply record (there is one only in champion select). Full: a rule, the
// tick boxes with Apply at the end (none at the rune-page limit), the applied line, then the
// status; with `limitRows` the limit replaces the row by its text and buttons. Compact: the tick
// boxes side by side or stacked as they fit, the applied line, Apply, then the status.
// A column positioner: a layout hidden or due to arrange when a label (un)wrapped would keep the
// row's earlier height.
Column {
    id: bar
    objectName: "applyBar"
    property var apply: null
    property var panel: null
    property bool full: true
    property bool limitRows: false
    property string problem
    readonly property string applyState: apply ? apply.state : ""
    readonly property bool limited: full && limitRows && applyState === "pagesFull"

    visible: apply !== null
    spacing: 12

    Rectangle {
        visible: bar.full
        width: bar.width
        implicitHeight: 1
        color: Theme.line
    }
    // The full form's row: the tick boxes at their width; short of room, labels wrap beside Apply's 160.
    // Placed by hand; no room is counted while it is hidden, so its labels wrap only where it shows.
    Item {
        id: applyRow
        objectName: "applyRow"
        visible: bar.full && !bar.limited
        width: bar.width
        readonly property real spacing: 12
        implicitWidth: rowChecks.implicitWidth + (rowButton.visible ? spacing * 2 + rowButton.width : 0)
        implicitHeight: Math.max(rowChecks.implicitHeight, rowButton.visible ? rowButton.implicitHeight : 0)
        ApplyChecks {
            id: rowChecks
            anchors.verticalCenter: parent.verticalCenter
            apply: bar.apply
            panel: bar.panel
            room: applyRow.visible ? bar.width - (rowButton.visible ? applyRow.spacing * 2 + rowButton.width : 0) : Infinity
        }
        ApplyButton {
            id: rowButton
            visible: bar.applyState !== "pagesFull" && rowButton.label.length > 0
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 160
            faceFills: false
            apply: bar.apply
            panel: bar.panel
            problem: bar.problem
        }
    }
    PlainText {
        objectName: "pagesFullRowText"
        visible: bar.limited
        width: bar.width
        text: bar.apply?.pagesFull?.text ?? ""
        font: Theme.calloutFont
        wrapMode: Text.Wrap
    }
    RowLayout {
        visible: bar.limited
        width: bar.width
        spacing: 12
        PagesFullNotice { apply: bar.apply; panel: bar.panel; buttonsOnly: true }
        Item { Layout.fillWidth: true }
    }
    // The compact form's tick boxes: side by side while they fit, else stacked.
    Item {
        id: checksBox
        visible: !bar.full
        width: bar.width
        implicitWidth: wideChecks.implicitWidth
        implicitHeight: wideChecks.implicitWidth <= checksBox.width ? wideChecks.implicitHeight : narrowChecks.implicitHeight
        ApplyChecks {
            id: wideChecks
            visible: wideChecks.implicitWidth <= checksBox.width
            apply: bar.apply
            panel: bar.panel
        }
        ApplyChecks {
            id: narrowChecks
            visible: !wideChecks.visible
            stacked: true
            apply: bar.apply
            panel: bar.panel
        }
    }
    AppliedLabel {
        visible: !bar.limited && bar.applyState === "applied"
        width: bar.width
        line: bar.apply?.applied ?? null
    }
    ApplyButton {
        id: compactButton
        visible: !bar.full && bar.applyState !== "pagesFull" && compactButton.label.length > 0
        // Its natural size, within the bar.
        width: Math.min(implicitWidth, bar.width)
        apply: bar.apply
        panel: bar.panel
        problem: bar.problem
    }
    ApplyStatus {
        visible: !bar.limited && ((bar.applyState === "pagesFull") || (bar.applyState === "failed"))
        width: bar.width
        apply: bar.apply
        panel: bar.panel
    }
}
