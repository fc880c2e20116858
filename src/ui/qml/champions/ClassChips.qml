pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One removable chip per chosen class, in the order of the English class names.
Flow {
    id: chips
    property var list: ({})
    property var screen: null
    spacing: 4

    Repeater {
        model: chips.list.classes || null
        Rectangle {
            id: chip
            required property string key
            required property string title
            required property bool on
            objectName: "classChip." + key
            visible: on
            width: visible ? row.implicitWidth + 14 : 0
            height: visible ? 20 : 0
            radius: 10
            color: Theme.lavenderDeep
            RowLayout {
                id: row
                anchors.centerIn: parent
                spacing: 4
                PlainText { text: chip.title; font.pixelSize: 11; color: Theme.lavender }
                PlainText {
                    objectName: "remove"
                    text: "✕"
                    font.pixelSize: 9
                    color: Theme.lavender
                    Accessible.role: Accessible.Button
                    Accessible.name: chip.title
                    TapHandler { onTapped: chips.screen.browse("class", { value: chip.key, on: false }) }
                }
            }
        }
    }
}
