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

    // Side by side on a wide page, sharing its width, else one under the other; a positioner,
    // which places its columns anew whenever the page changes its width class. The columns take
    // their width from the card, not from the positioner: it places no item of no width, so a
    // positioner made with none (a tab made at a narrow width) would never grow from its items.
    Grid {
        id: columns
        readonly property int count: 1 + (card.page.tips ? card.page.tips.count : 0)
        readonly property real room: Math.max(0, card.width - 2 * card.insetX)
        readonly property real columnWidth: card.wide ? (room - (count - 1) * columnSpacing) / count : room
        Layout.fillWidth: true
        columns: card.wide ? count : 1
        columnSpacing: 28
        rowSpacing: 18
        ColumnLayout {
            width: columns.columnWidth
            spacing: 8
            CaptionText { objectName: "loreTitle"; text: (card.page.loreTitle || "").toUpperCase() }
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
            model: card.page.tips || null
            ColumnLayout {
                id: group
                required property string title
                required property var rows
                objectName: "tipsGroup"
                width: columns.columnWidth
                spacing: 8
                CaptionText { objectName: "tipsTitle"; text: group.title.toUpperCase() }
                // The tips one under the other, a light bulb before each, as wide as their group.
                Column {
                    id: tipLines
                    Layout.fillWidth: true
                    spacing: 6
                    Repeater {
                        model: group.rows
                        Item {
                            id: tip
                            required property string modelData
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
                                x: bulb.implicitWidth + 6
                                width: tip.width - x
                                text: tip.modelData
                                font: Theme.calloutFont
                                color: Theme.text
                                wrapMode: Text.Wrap
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }
    }
}
