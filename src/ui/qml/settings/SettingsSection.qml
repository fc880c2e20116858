pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One section of the settings form: a card with one row per setting.
Card {
    id: section
    objectName: "settingsSection"
    property KeyedListModel rows: null
    signal command(string name, var fields)

    titleStyle: "headline"
    spacing: 12
    implicitWidth: 0

    Repeater {
        model: section.rows
        SettingsRow {
            id: settingRow
            required property var model
            row: settingRow.model
            onCommand: (name, fields) => section.command(name, fields)
            Layout.fillWidth: true
        }
    }
}
