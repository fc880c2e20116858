pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The notice of a recordings folder over its limit (a full record): the text, the hint and the
// buttons that open the folder and the settings.
Card {
    flat: true
    id: root
    objectName: "recordingsFull"
    property var full: ({})
    signal run(string name, var fields)
    spacing: 8

    PlainText { objectName: "fullText"; text: root.full.text || ""; wrapMode: Text.Wrap; Layout.fillWidth: true }
    PlainText { objectName: "fullHint"; text: root.full.hint || ""; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
    RowLayout {
        spacing: 8
        SecondaryButton {
            objectName: "fullOpenFolder"
            visible: !!root.full.open
            text: root.full.open || ""
            onClicked: root.run("openRecordings", {})
        }
        SecondaryButton {
            objectName: "fullSettings"
            text: root.full.settings || ""
            onClicked: root.run("navigate", { page: "settings" })
        }
    }
}
