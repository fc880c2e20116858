pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// What an apply record's state has to say: the rune-page limit with Overwrite and Cancel (in a
// row or stacked), or the failure in red; nothing in the other states.
ColumnLayout {
    id: status
    objectName: "applyStatus"
    property var apply: null
    property var panel: null
    property bool oneRow: false
    readonly property string applyState: apply ? apply.state : ""
    readonly property string failed: apply?.failed ?? ""

    visible: applyState === "pagesFull" || (applyState === "failed" && failed.length > 0)
    spacing: 8

    PagesFullNotice {
        visible: status.applyState === "pagesFull"
        Layout.fillWidth: true
        apply: status.apply
        panel: status.panel
        inRow: status.oneRow
    }
    PlainText {
        objectName: "applyFailed"
        visible: status.applyState === "failed"
        Layout.fillWidth: true
        text: status.failed
        font: Theme.subheadlineFont
        color: Theme.red
        wrapMode: Text.Wrap
    }
}
