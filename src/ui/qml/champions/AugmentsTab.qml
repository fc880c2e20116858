pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The ARAM augments tab: the popular augments ranked in two columns, and beside them (below
// on narrow pages) similar champions and the patch's item changes.
GridLayout {
    id: tab
    objectName: "augmentsTab"
    property var page: ({})
    property var screen: null
    property real screenWidth: 0
    readonly property var augments: page.augments || null
    readonly property var blocks: ChampionLayout.augmentColumns(screenWidth, width)

    columns: tab.blocks.beside ? 2 : 1
    columnSpacing: 16
    rowSpacing: 16

    Card {
        objectName: "augmentsCard"
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        title: tab.augments ? tab.augments.title : ""
        titleStyle: "headline"
        PlainText { text: tab.augments ? tab.augments.note : ""; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
        Skeleton {
            visible: !!tab.augments && tab.augments.loading
            Layout.fillWidth: true
            Layout.preferredHeight: 240
            radius: 12
        }
        PlainText {
            visible: !!tab.augments && !!tab.augments.failed
            text: tab.augments && tab.augments.failed ? tab.augments.failed : ""
            color: Theme.textSecondary
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 12
            rowSpacing: 10
            Repeater {
                model: tab.augments ? tab.augments.rows : null
                ColumnLayout {
                    id: augment
                    required property int rank
                    required property string name
                    required property string text
                    objectName: "augment." + rank
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 2
                    PlainText { text: augment.rank + ". " + augment.name; font: Theme.headlineFont; elide: Text.ElideRight; Layout.fillWidth: true }
                    PlainText {
                        id: augmentText
                        text: augment.text
                        font: Theme.captionFont
                        color: Theme.textSecondary
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        HoverHandler { id: textHover }
                        HelpTip { shown: textHover.hovered && augmentText.truncated; text: augmentText.text }
                    }
                }
            }
        }
    }
    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.preferredWidth: tab.blocks.beside ? tab.blocks.side : -1
        Layout.fillWidth: !tab.blocks.beside
        spacing: 16
        // Its title and note even when no champion is like this one.
        Card {
            objectName: "similarCard"
            visible: !!tab.augments
            Layout.fillWidth: true
            title: tab.augments ? tab.augments.similarTitle : ""
            titleStyle: "caps"
            titleGap: 10
            spacing: 10
            PlainText { objectName: "similarSub"; text: tab.augments ? tab.augments.similarSub : ""; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
            Repeater {
                model: tab.augments ? tab.augments.similar : null
                RowLayout {
                    id: similar
                    required property var champion
                    required property string classes
                    spacing: 10
                    Accessible.role: Accessible.StaticText
                    Accessible.name: similar.champion.name + ", " + similar.classes
                    Icon { size: 32; source: similar.champion.icon || "" }
                    ColumnLayout {
                        spacing: 1
                        PlainText { text: similar.champion.name; font.family: Theme.family; font.pixelSize: 14; font.weight: Font.Bold }
                        PlainText { text: similar.classes; font: Theme.captionFont; color: Theme.textSecondary }
                    }
                }
            }
        }
        Card {
            objectName: "itemChangesCard"
            visible: !!tab.augments && (!!tab.augments.itemsTitle || !!tab.augments.itemsOffline)
            Layout.fillWidth: true
            spacing: 8
            RowLayout {
                spacing: 8
                PlainText { text: tab.augments && tab.augments.itemsTitle ? tab.augments.itemsTitle : ""; font: Theme.headlineFont }
                PlainText {
                    visible: !!tab.augments && !!tab.augments.itemsNotes
                    text: tab.augments && tab.augments.itemsNotes ? tab.augments.itemsNotes : ""
                    font.pixelSize: 12
                    color: Theme.lavender
                    TapHandler { onTapped: tab.screen.run("patchNotes", { value: "items" }) }
                }
            }
            PlainText {
                visible: !!tab.augments && !!tab.augments.itemsOffline
                text: tab.augments && tab.augments.itemsOffline ? tab.augments.itemsOffline : ""
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            Repeater {
                model: tab.augments ? tab.augments.items : null
                RowLayout {
                    id: itemRow
                    required property var item
                    required property var lines
                    required property var cost
                    Layout.fillWidth: true
                    spacing: 8
                    Icon { Layout.alignment: Qt.AlignTop; size: 28; source: itemRow.item.icon || "" }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        PlainText { text: itemRow.item.name; font: Theme.headlineFont }
                        Repeater {
                            model: itemRow.lines
                            PlainText { required property string modelData; text: modelData; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight; Layout.fillWidth: true }
                        }
                        PlainText { visible: !!itemRow.cost; text: itemRow.cost || ""; font: Theme.captionFont; color: Theme.textTertiary }
                    }
                }
            }
        }
    }
}
