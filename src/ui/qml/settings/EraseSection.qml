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
    signal eraseAll()

    titleStyle: "caps"
    capsTracking: 0.8
    capsExpanded: true
    spacing: 12
    implicitWidth: 0
    title: section.erase.title ?? ""

    RowLayout {
        Layout.fillWidth: true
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
        opacity: section.erase.enabled ? 1 : 0.45
        Accessible.role: Accessible.Button
        Accessible.name: label.text
        Accessible.onPressAction: deleteButton.ask()
        function ask() { if (section.erase.enabled) question.open() }
        PlainText { id: label; anchors.centerIn: parent; text: section.erase.button ?? ""; color: Theme.red }
        TapHandler { onTapped: deleteButton.ask() }
    }
    PlainText {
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

    Dialog {
        id: question
        objectName: "eraseQuestion"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: section.erase.ask ?? ""
        width: Math.min(480, parent ? parent.width - 48 : 480)
        header: PlainText {
            text: question.title
            visible: text.length > 0
            elide: Text.ElideRight
            font.bold: true
            padding: 6
            color: question.palette.windowText
            Rectangle { x: 1; y: 1; z: -1; width: parent.width - 2; height: parent.height - 1; color: question.palette.window; radius: 2 }
        }
        contentItem: PlainText {
            text: section.erase.body ?? ""
            wrapMode: Text.Wrap
        }
        footer: DialogButtonBox {
            PlainButton {
                objectName: "eraseConfirm"
                text: section.erase.confirm ?? ""
                DialogButtonBox.buttonRole: Dialog.DestructiveRole
                onClicked: { question.close(); section.eraseAll() }
            }
            PlainButton {
                objectName: "eraseCancel"
                text: section.erase.cancel ?? ""
                DialogButtonBox.buttonRole: Dialog.RejectRole
                onClicked: question.close()
            }
        }
    }
}
