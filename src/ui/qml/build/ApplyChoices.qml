pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build header's what-to-apply box on a card row: the tick boxes and Apply (centred in 140),
// under them the failure in red or the applied line.
CardRow {
    id: box
    objectName: "applyChoices"
    property var apply: null
    property var panel: null
    property string problem
    readonly property string applyState: apply ? apply.state : ""

    ColumnLayout {
        spacing: 4
        RowLayout {
            spacing: 12
            Accessible.role: Accessible.Grouping
            Accessible.name: Texts.label("settings.applyWhat")
            ApplyChecks { apply: box.apply; panel: box.panel }
            ApplyButton {
                Layout.minimumWidth: 140
                Layout.preferredWidth: 140
                Layout.maximumWidth: 140
                faceFills: false
                apply: box.apply
                panel: box.panel
                problem: box.problem
            }
        }
        PlainText {
            objectName: "applyChoicesFailed"
            visible: box.applyState === "failed" && text.length > 0
            // Wraps in the box's width.
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            text: box.apply?.failed ?? ""
            font: Theme.subheadlineFont
            color: Theme.red
            wrapMode: Text.Wrap
        }
        AppliedLabel {
            visible: box.applyState === "applied"
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            line: box.apply?.applied ?? null
        }
    }
}
