pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The apply bar of an apply record (there is one only in champion select). Full: a rule, the
// tick boxes with Apply at the end (none at the rune-page limit), the applied line, then the
// status; with `limitRows` the limit replaces the row by its text and buttons. Compact: the tick
// boxes side by side or stacked as they fit, the applied line, Apply, then the status.
ColumnLayout {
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
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.line
    }
    // The full form's row: the tick boxes at their width; short of room, labels wrap beside Apply's 160.
    RowLayout {
        id: applyRow
        objectName: "applyRow"
        visible: bar.full && !bar.limited
        Layout.fillWidth: true
        spacing: 12
        // Centred on the row by hand: the row may keep a taller height the boxes had while a
        // label wrapped at an earlier width.
        Item {
            implicitWidth: rowChecks.implicitWidth
            implicitHeight: rowChecks.implicitHeight
            Layout.fillHeight: true
            ApplyChecks {
                id: rowChecks
                anchors.verticalCenter: parent.verticalCenter
                apply: bar.apply
                panel: bar.panel
                room: applyRow.width - (rowButton.visible ? applyRow.spacing * 2 + 160 : 0)
            }
        }
        Item { Layout.fillWidth: true }
        ApplyButton {
            id: rowButton
            visible: bar.applyState !== "pagesFull" && rowButton.label.length > 0
            Layout.fillWidth: false
            Layout.minimumWidth: 160
            Layout.preferredWidth: 160
            Layout.maximumWidth: 160
            faceFills: false
            apply: bar.apply
            panel: bar.panel
            problem: bar.problem
        }
    }
    PlainText {
        objectName: "pagesFullRowText"
        visible: bar.limited
        Layout.fillWidth: true
        text: bar.apply?.pagesFull?.text ?? ""
        font: Theme.calloutFont
        wrapMode: Text.Wrap
    }
    RowLayout {
        visible: bar.limited
        Layout.fillWidth: true
        spacing: 12
        PagesFullNotice { apply: bar.apply; panel: bar.panel; buttonsOnly: true }
        Item { Layout.fillWidth: true }
    }
    // The compact form's tick boxes: side by side while they fit, else stacked.
    Item {
        id: checksBox
        visible: !bar.full
        Layout.fillWidth: true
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
        Layout.fillWidth: true
        line: bar.apply?.applied ?? null
    }
    ApplyButton {
        id: compactButton
        visible: !bar.full && bar.applyState !== "pagesFull" && compactButton.label.length > 0
        // Its natural size, within the bar.
        Layout.fillWidth: false
        Layout.maximumWidth: bar.width
        apply: bar.apply
        panel: bar.panel
        problem: bar.problem
    }
    ApplyStatus {
        visible: !bar.limited && ((bar.applyState === "pagesFull") || (bar.applyState === "failed"))
        Layout.fillWidth: true
        apply: bar.apply
        panel: bar.panel
    }
}
