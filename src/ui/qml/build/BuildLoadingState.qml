pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build's load state of a pending line: a failure in red with Retry (or, while it loads
// again, the loading text at least 34 high); without a failure the loading text alone.
ColumnLayout {
    id: state
    objectName: "buildLoadingState"
    property var pending: null
    property var panel: null
    readonly property bool failed: pending !== null && pending.tint === "alert"
    readonly property string busy: failed ? pending.busy ?? "" : ""

    visible: pending !== null
    spacing: 8

    PlainText {
        objectName: "loadText"
        Layout.fillWidth: true
        text: state.pending?.text ?? ""
        font: Theme.calloutFont
        color: state.failed ? Theme.red : Theme.textSecondary
        wrapMode: Text.Wrap
    }
    PlainText {
        visible: state.busy.length > 0
        Layout.fillWidth: true
        Layout.minimumHeight: 34
        text: state.busy
        font: Theme.calloutFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    RetryButton {
        objectName: "loadRetry"
        visible: state.failed && state.busy.length === 0
        panel: state.panel
    }
}
