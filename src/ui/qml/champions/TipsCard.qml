pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The biography (seven lines, the whole text on hover) and the tip groups that have tips,
// side by side on wide pages.
Card {
    id: card
    objectName: "tipsCard"
    property var page: ({})
    property bool wide: false

    GridLayout {
        Layout.fillWidth: true
        flow: card.wide ? GridLayout.LeftToRight : GridLayout.TopToBottom
        columns: card.wide ? 1 + (card.page.tips ? card.page.tips.count : 0) : 1
        rows: card.wide ? 1 : 1 + (card.page.tips ? card.page.tips.count : 0)
        columnSpacing: 28
        rowSpacing: 18
        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 8
            PlainText { text: card.page.loreTitle || ""; font: Theme.headlineFont }
            PlainText {
                id: lore
                objectName: "lore"
                Layout.fillWidth: true
                text: card.page.lore || ""
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                maximumLineCount: 7
                elide: Text.ElideRight
                readonly property bool cutAllowed: true
                HoverHandler { id: loreHover }
                HelpTip { shown: loreHover.hovered && lore.truncated; text: lore.text }
            }
        }
        Repeater {
            model: card.page.tips || null
            ColumnLayout {
                id: group
                required property string title
                required property list<string> rows
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 8
                PlainText { text: group.title; font: Theme.headlineFont }
                Repeater {
                    model: group.rows
                    RowLayout {
                        id: tip
                        required property string modelData
                        Layout.fillWidth: true
                        spacing: 6
                        PlainText { text: "✦"; font.pixelSize: 10; color: Theme.lavender; Layout.alignment: Qt.AlignTop; Accessible.ignored: true }
                        PlainText { text: tip.modelData; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
                    }
                }
            }
        }
    }
}
