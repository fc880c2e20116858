pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One section of the settings form: a card with one row per setting under the section's
// header (upper case, 11 points bold, expanded and tracked, in the secondary text colour).
Card {
    id: section
    objectName: "settingsSection"
    property KeyedListModel rows: null
    signal command(string name, var fields)

    titleStyle: "caps"
    capsTracking: 0.8
    capsExpanded: true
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
