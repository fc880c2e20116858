pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One removable chip per chosen class, in the order of the English class tags, 4 apart; `from`
// and `to` take a part of them (the toolbar splits many chips in two rows).
Row {
    id: chips
    property var list: ({})
    property var screen: null
    property int from: 0
    property int to: -1  // -1: to the end
    // The chosen classes, in the list's order (the tags' order).
    readonly property var chosen: {
        const out = []
        const classes = chips.list.classes
        if (!classes) return out
        for (let i = 0; i < classes.count; ++i) {
            const entry = classes.get(i)
            if (entry.on) out.push({ key: entry.key, title: entry.title })
        }
        return out
    }
    readonly property var shown: chips.chosen.slice(chips.from, chips.to < 0 ? chips.chosen.length : chips.to)
    // The width the chips of every chosen class take in one row, whatever part is shown.
    readonly property real allWidth: {
        let sum = 0
        for (let i = 0; i < chips.chosen.length; ++i) sum += (i > 0 ? chips.spacing : 0) + chips.chipWidth(chips.chosen[i].title)
        return sum
    }
    function chipWidth(title) {
        return Math.ceil(nameMetrics.advanceWidth(title)) + 4 + Math.ceil(markMetrics.advanceWidth(Icons.glyph("xmark"))) + 16
    }
    spacing: 4

    FontMetrics { id: nameMetrics; font.family: Theme.family; font.pixelSize: 12 }
    FontMetrics { id: markMetrics; font.family: Icons.family; font.pixelSize: 8; font.weight: Font.Bold }

    Repeater {
        model: chips.shown
        Rectangle {
            id: chip
            required property var modelData
            objectName: "classChip." + chip.modelData.key
            implicitWidth: chips.chipWidth(chip.modelData.title)
            implicitHeight: 20
            width: implicitWidth
            height: implicitHeight
            radius: 10
            color: "transparent"
            border.width: 1
            border.color: Theme.line
            Accessible.role: Accessible.Button
            Accessible.name: chip.modelData.title
            Accessible.description: chips.list.clear || ""
            Accessible.onPressAction: chips.screen.browse("class", { value: chip.modelData.key, on: false })
            RowLayout {
                id: row
                anchors.centerIn: parent
                spacing: 4
                PlainText { text: chip.modelData.title; font.family: Theme.family; font.pixelSize: 12; color: Theme.text }
                PlainText {
                    objectName: "remove"
                    text: Icons.glyph("xmark")
                    font.family: Icons.family
                    font.pixelSize: 8
                    font.weight: Font.Bold
                    color: Theme.textSecondary
                }
            }
            TapHandler { onTapped: chips.screen.browse("class", { value: chip.modelData.key, on: false }) }
        }
    }
}
