pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The Apply button of an apply record in its look (primary unless the record says otherwise),
// disabled while a write runs or while the edited rune page blocks it: then half transparent,
// with its help text and, under it, what the page still lacks. A click asks the shell to apply.
ColumnLayout {
    id: column
    objectName: "applyButton"
    // Apply on an inactive window starts the write at once.
    readonly property bool acceptsFirstClick: true
    property var apply: null
    property var panel: null
    property string problem
    readonly property string label: apply?.button ?? ""
    readonly property string help: apply?.help ?? ""
    readonly property bool blocked: help.length > 0
    readonly property bool primaryLook: apply !== null && apply.primary && !blocked
    readonly property bool clickable: apply !== null && apply.enabled
    // The face as wide as the column (trailing), or at its natural size centred in the column.
    property bool faceFills: true

    visible: label.length > 0
    spacing: 4

    Item {
        Layout.alignment: column.faceFills ? Qt.AlignRight : Qt.AlignHCenter
        Layout.fillWidth: column.faceFills
        // Whole pixels up: a layout rounds the width, which would cut the label's last fraction.
        implicitWidth: Math.ceil(Math.max(primary.implicitWidth, secondary.implicitWidth))
        implicitHeight: column.primaryLook ? primary.implicitHeight : secondary.implicitHeight
        opacity: column.blocked ? 0.5 : 1
        PrimaryButton {
            id: primary
            objectName: "applyPrimary"
            visible: column.primaryLook
            anchors.fill: parent
            text: column.label
            enabled: column.clickable
            onClicked: if (column.panel) column.panel.run("apply")
        }
        SecondaryButton {
            id: secondary
            objectName: "applySecondary"
            visible: !column.primaryLook
            anchors.fill: parent
            text: column.label
            enabled: column.clickable
            onClicked: if (column.panel) column.panel.run("apply")
        }
        HoverHandler { id: hover }
        HelpTip { shown: hover.hovered && column.blocked; text: column.help }
    }
    PlainText {
        objectName: "applyProblem"
        visible: column.blocked && text.length > 0
        // As wide as the button's frame offers, on as many lines as it needs.
        Layout.fillWidth: true
        text: column.problem
        // The system face at 12.
        font: Theme.captionFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
