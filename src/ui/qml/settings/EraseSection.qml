pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The stored data: what is kept on this computer, the delete button with its question, its
// hint, and the notice of a store that did not open or a delete that did not finish.
Card {
    id: section
    objectName: "eraseSection"
    // The stored data's record.
    property var erase: ({})
    readonly property string failed: section.erase.failed ?? ""
    // Where the section is disabled (a preview) its rows are dimmed whole, like a disabled row.
    readonly property real dim: section.erase.enabled ? 1 : 0.5
    signal eraseAll()

    titleStyle: "caps"
    capsTracking: 0.8
    capsExpanded: true
    spacing: 12
    implicitWidth: 0
    title: section.erase.title ?? ""

    RowLayout {
        objectName: "storedRow"
        Layout.fillWidth: true
        opacity: section.dim
        PlainText { text: section.erase.stored ?? ""; Layout.fillWidth: true }
        PlainText { objectName: "storedValue"; text: section.erase.storedValue ?? ""; color: Theme.textSecondary }
    }
    Rectangle {
        id: deleteButton
        objectName: "deleteButton"
        implicitWidth: label.implicitWidth + 24
        implicitHeight: label.implicitHeight + 8
        radius: 8
        color: "transparent"
        border.color: Theme.red
        opacity: section.dim
        Accessible.role: Accessible.Button
        Accessible.name: label.text
        Accessible.onPressAction: deleteButton.ask()
        function ask() { if (section.erase.enabled) asking.active = true }
        PlainText { id: label; anchors.centerIn: parent; text: section.erase.button ?? ""; color: Theme.red }
        TapHandler { onTapped: deleteButton.ask() }
    }
    PlainText {
        objectName: "eraseHint"
        opacity: section.dim
        text: section.erase.hint ?? ""
        font: Theme.captionFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    PlainText {
        objectName: "eraseNotice"
        visible: section.failed.length > 0
        text: section.failed
        font: Theme.captionFont
        color: Theme.red
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }

    // The question in the popovers' look: its title, the text, Cancel and the red Delete. It is
    // made only while it is asked: a closed dialog's wrapped texts then never follow the width.
    BoundLoader {
        id: asking
        objectName: "eraseAsking"
        active: false
        visible: false
        // A bound file's component is made in its own context; the dialog stands in an item.
        sourceComponent: Item {
            Dialog {
                id: question
                objectName: "eraseQuestion"
                parent: Overlay.overlay
                anchors.centerIn: parent
                modal: true
                // Qt 6.4's lint types Qt.callLater as a plain value.
                onClosed: Qt.callLater(() => { asking.active = false })  // qmllint disable type
                Component.onCompleted: open()
                title: section.erase.ask ?? ""
                width: Math.min(480, parent ? parent.width - 48 : 480)
                padding: 20
                topPadding: 8
                background: Rectangle { radius: 12; color: Theme.popover; border.color: Theme.line }
                header: PlainText {
                    objectName: "eraseQuestionTitle"
                    text: question.title
                    visible: text.length > 0
                    wrapMode: Text.Wrap
                    font.family: Theme.family
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.text
                    leftPadding: 20
                    rightPadding: 20
                    topPadding: 18
                }
                contentItem: PlainText {
                    text: section.erase.body ?? ""
                    wrapMode: Text.Wrap
                    color: Theme.textSecondary
                }
                footer: RowLayout {
                    spacing: 8
                    Item { Layout.fillWidth: true }
                    SecondaryButton {
                        objectName: "eraseCancel"
                        text: section.erase.cancel ?? ""
                        onClicked: question.close()
                        Layout.bottomMargin: 18
                    }
                    SecondaryButton {
                        id: confirm
                        objectName: "eraseConfirm"
                        text: section.erase.confirm ?? ""
                        textColor: Theme.red
                        background: Rectangle { radius: 8; color: "transparent"; border.width: 1; border.color: Theme.red }
                        onClicked: { question.close(); section.eraseAll() }
                        Layout.rightMargin: 20
                        Layout.bottomMargin: 18
                    }
                }
            }
        }
    }
}
