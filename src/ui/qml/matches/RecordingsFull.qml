pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The notice of a recordings folder over its limit (a full record), on the red ground: the
// drive symbol, the text over its hint, then the buttons that open the folder and the settings.
Card {
    id: root
    objectName: "recordingsFull"
    property var full: ({})
    signal run(string name, var fields)
    ground: Theme.redDeep
    Accessible.role: Accessible.Grouping
    Accessible.name: root.full.text || ""

    RowLayout {
        spacing: 14
        Layout.fillWidth: true
        PlainText {
            objectName: "fullSymbol"
            text: Icons.glyph("externaldrive.badge.exclamationmark")
            font.family: Icons.family
            font.pixelSize: 22
            color: Theme.red
            Accessible.ignored: true
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            PlainText {
                objectName: "fullText"
                text: root.full.text || ""
                font.family: Theme.family
                font.pixelSize: 14
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            PlainText {
                objectName: "fullHint"
                text: root.full.hint || ""
                font: Theme.captionFont
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }
        Item { Layout.minimumWidth: 8 }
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
