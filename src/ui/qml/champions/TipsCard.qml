pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The biography (seven lines, the whole text on hover) and the tip groups that have tips,
// side by side on wide pages; each group's title a caption over its tips, a light bulb before
// each tip.
Card {
    id: card
    objectName: "tipsCard"
    property var page: ({})
    property bool wide: false
    // Side by side only on a wide page where each column's share keeps its title on one line and
    // its widest word whole; else one under the other. From the texts' own widths, not the laid
    // out ones, so the form comes back when the card widens again.
    readonly property bool sideBySide: {
        if (!wide) return false
        let need = loreColumn.need
        for (let i = 0; i < groups.count; ++i) {
            const g = groups.itemAt(i)
            if (g) need = Math.max(need, g.need)
        }
        return columns.shareOf(columns.count) + 0.5 >= need
    }

    // Side by side on a wide page, sharing its width, else one under the other; a positioner,
    // which places its columns anew whenever the page changes its width class. The columns take
    // their width from the card, not from the positioner: it places no item of no width, so a
    // positioner made with none (a tab made at a narrow width) would never grow from its items.
    Grid {
        id: columns
        readonly property int count: 1 + (card.page.tips ? card.page.tips.count : 0)
        readonly property real room: Math.max(0, card.width - 2 * card.insetX)
        readonly property real columnWidth: card.sideBySide ? shareOf(count) : room
        function shareOf(n) { return (room - (n - 1) * columnSpacing) / n }
        Layout.fillWidth: true
        columns: card.sideBySide ? count : 1
        columnSpacing: 28
        rowSpacing: 18
        ColumnLayout {
            id: loreColumn
            readonly property real need: Math.max(loreTitle.implicitWidth, loreWords.need)
            width: columns.columnWidth
            spacing: 8
            CaptionText { id: loreTitle; objectName: "loreTitle"; text: (card.page.loreTitle || "").toUpperCase() }
            WidestWord { id: loreWords; text: lore.text; font: lore.font }
            PlainText {
                id: lore
                objectName: "lore"
                Layout.fillWidth: true
                text: card.page.lore || ""
                font: Theme.bodyFont
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                maximumLineCount: 7
                elide: Text.ElideRight
                // Two more than the font's own line of about 16.
                lineHeight: 18 / 16
                readonly property bool cutAllowed: true
                HoverHandler { id: loreHover }
                // Wrapped to the biography's width: the whole text is longer than a window is wide.
                HelpTip { objectName: "loreHelp"; shown: loreHover.hovered; text: lore.text; band: lore }
            }
        }
        Repeater {
            id: groups
            model: card.page.tips || null
            ColumnLayout {
                id: group
                required property string title
                required property var rows
                objectName: "tipsGroup"
                // The title on one line, and the widest word of its tips behind their bulbs.
                readonly property real need: {
                    let word = 0
                    for (let i = 0; i < tipRows.count; ++i) {
                        const t = tipRows.itemAt(i)
                        if (t) word = Math.max(word, t.need)
                    }
                    return Math.max(groupTitle.implicitWidth, word)
                }
                width: columns.columnWidth
                spacing: 8
                CaptionText { id: groupTitle; objectName: "tipsTitle"; text: group.title.toUpperCase() }
                // The tips one under the other, a light bulb before each, as wide as their group.
                Column {
                    id: tipLines
                    Layout.fillWidth: true
                    spacing: 6
                    Repeater {
                        id: tipRows
                        model: group.rows
                        Item {
                            id: tip
                            required property string modelData
                            readonly property real need: tipText.x + tipWords.need
                            objectName: "tipLine"
                            width: group.width
                            implicitHeight: Math.max(bulb.implicitHeight, tipText.implicitHeight)
                            Accessible.role: Accessible.StaticText
                            Accessible.name: tip.modelData
                            PlainText {
                                id: bulb
                                objectName: "tipSymbol"
                                text: Icons.glyph("lightbulb")
                                font.family: Icons.family
                                font.pixelSize: 13
                                color: Theme.text
                                Accessible.ignored: true
                            }
                            PlainText {
                                id: tipText
                                objectName: "tipText"
                                x: bulb.implicitWidth + 6
                                width: tip.width - x
                                text: tip.modelData
                                font: Theme.calloutFont
                                color: Theme.text
                                wrapMode: Text.Wrap
                                Accessible.ignored: true
                            }
                            WidestWord { id: tipWords; text: tipText.text; font: tipText.font }
                        }
                    }
                }
            }
        }
    }
}
