pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// An ability's title with its key, its numbers as label and value pairs, and its description.
ColumnLayout {
    id: abilityText
    property var ability: null
    spacing: 14
    RowLayout {
        spacing: 10
        KeyCap { text: abilityText.ability ? abilityText.ability.key : ""; size: 13 }
        PlainText { text: abilityText.ability ? abilityText.ability.name : ""; font.pixelSize: 18; font.weight: Font.DemiBold }
    }
    GridLayout {
        columns: 2
        columnSpacing: 14
        rowSpacing: 6
        Repeater {
            model: abilityText.ability ? abilityText.ability.numbers : null
            PlainText {
                required property int index
                required property string label
                required property string value
                Layout.row: index
                Layout.column: 0
                text: label
                font: Theme.bodyFont
                color: Theme.textSecondary
            }
        }
        Repeater {
            model: abilityText.ability ? abilityText.ability.numbers : null
            PlainText {
                required property int index
                required property string value
                Layout.row: index
                Layout.column: 1
                objectName: "abilityValue"
                text: value
                font.family: Theme.family
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.lavender
            }
        }
    }
    PlainText {
        Layout.fillWidth: true
        text: abilityText.ability ? abilityText.ability.text : ""
        font: Theme.bodyFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        lineHeight: 16 / 13
    }
}
