import QtQuick
import QtQuick.Layouts
import Tovlin

// One section of the settings form: a card with one row per setting.
Card {
    titleStyle: "headline"
    spacing: 12
    implicitWidth: 0
    id: section
    objectName: "settingsSection"
    property var rows: null
    signal command(string name, var fields)

    Repeater {
        model: section.rows
        SettingsRow {
            required property var model
            row: model
            onCommand: (name, fields) => section.command(name, fields)
            Layout.fillWidth: true
        }
    }
}
