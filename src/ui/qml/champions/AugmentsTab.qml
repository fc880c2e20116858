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
    // Beside the side column only while the card keeps what its words need: the widest word of
    // its names and descriptions twice in the two columns behind their ranks, and the title's and
    // the note's widest words on their line; else the card and the column stack. Words never break.
    readonly property var blocks: ChampionLayout.augmentColumns(screenWidth, width, cardLeast)
    readonly property real cardLeast: {
        if (!tab.augments) return 0
        let word = 0
        const cells = augmentGrid.children
        for (let i = 0; i < cells.length; ++i) if (cells[i].wordNeed !== undefined) word = Math.max(word, cells[i].wordNeed)
        const header = titleWords.need + 8 + noteWords.need
        return 2 * 16 + Math.max(header, word > 0 ? 2 * (28 + 8 + word) + 24 : 0)
    }
    WidestWord { id: titleWords; text: augmentsTitle.text; font: augmentsTitle.font; renderType: augmentsTitle.renderType }
    WidestWord { id: noteWords; text: augmentsNote.text; font: augmentsNote.font }

    columns: tab.blocks.beside ? 2 : 1
    columnSpacing: 16
    rowSpacing: 16

    Card {
        objectName: "augmentsCard"
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        spacing: 12
        // The caption with the champion's name, and OP.GG's note at the far end of its line.
        RowLayout {
            Layout.fillWidth: true
            CaptionText {
                id: augmentsTitle
                objectName: "augmentsTitle"
                Layout.alignment: Qt.AlignBaseline
                Layout.fillWidth: true
                Layout.minimumWidth: Math.min(implicitWidth, titleWords.need)
                // Whole pixels up: a layout rounding a fractional width down would wrap the last word.
                Layout.maximumWidth: Math.ceil(implicitWidth)
                wrapMode: Text.WordWrap
                text: tab.augments ? tab.augments.title.toUpperCase() : ""
            }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
            PlainText {
                id: augmentsNote
                objectName: "augmentsNote"
                Layout.alignment: Qt.AlignBaseline
                Layout.fillWidth: true
                Layout.minimumWidth: Math.min(implicitWidth, noteWords.need)
                Layout.maximumWidth: Math.ceil(implicitWidth)
                text: tab.augments ? tab.augments.note : ""
                font: Theme.captionFont
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }
        }
        Skeleton {
            visible: !!tab.augments && tab.augments.loading
            Layout.fillWidth: true
            Layout.preferredHeight: 240
            radius: 16
        }
        // Ranked in two columns, filled row by row.
        GridLayout {
            id: augmentGrid
            objectName: "augmentGrid"
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 24
            rowSpacing: 16
            Repeater {
                model: tab.augments ? tab.augments.rows : null
                RowLayout {
                    id: augment
                    required property int rank
                    required property string name
                    required property string text
                    objectName: "augment." + rank
                    // The widest word of the name and of the description, which its column keeps.
                    readonly property real wordNeed: Math.max(nameWords.need, textWords.need)
                    WidestWord { id: nameWords; text: augment.name; font: augmentName.font }
                    WidestWord { id: textWords; text: augment.text; font: augmentText.font }
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    spacing: 8
                    Accessible.role: Accessible.StaticText
                    Accessible.name: augment.rank + ". " + augment.name + ", " + augment.text
                    PlainText {
                        objectName: "augmentRank"
                        Layout.alignment: Qt.AlignBaseline
                        Layout.preferredWidth: 28
                        text: augment.rank + "."
                        font.family: Theme.family
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        color: Theme.lavender
                        Accessible.ignored: true
                    }
                    ColumnLayout {
                        Layout.alignment: Qt.AlignBaseline
                        Layout.fillWidth: true
                        baselineOffset: augmentName.y + augmentName.baselineOffset
                        spacing: 3
                        PlainText {
                            id: augmentName
                            objectName: "augmentName"
                            Layout.fillWidth: true
                            text: augment.name
                            font.family: Theme.calloutFont.family
                            font.pixelSize: Theme.calloutFont.pixelSize
                            font.weight: Font.Bold
                            wrapMode: Text.WordWrap
                            Accessible.ignored: true
                        }
                        PlainText {
                            id: augmentText
                            objectName: "augmentText"
                            Layout.fillWidth: true
                            text: augment.text
                            font: Theme.subheadlineFont
                            color: Theme.textSecondary
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            Accessible.ignored: true
                            HoverHandler { id: textHover }
                            HelpTip { shown: textHover.hovered; text: augmentText.text }
                        }
                    }
                }
            }
        }
        PlainText {
            visible: !!tab.augments && !!tab.augments.failed
            text: tab.augments && tab.augments.failed ? tab.augments.failed : ""
            font: Theme.bodyFont
            color: Theme.textSecondary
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
            capsExpanded: true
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
                        PlainText { text: similar.champion.name; font.family: Theme.calloutFont.family; font.pixelSize: Theme.calloutFont.pixelSize; font.weight: Font.Bold }
                        PlainText { text: similar.classes; font: Theme.subheadlineFont; color: Theme.textSecondary }
                    }
                }
            }
        }
        Card {
            objectName: "itemChangesCard"
            visible: !!tab.augments && (!!tab.augments.itemsTitle || !!tab.augments.itemsOffline)
            Layout.fillWidth: true
            spacing: 10
            // The caption, and the patch notes at the far end of its line.
            RowLayout {
                Layout.fillWidth: true
                CaptionText {
                    objectName: "itemChangesTitle"
                    text: tab.augments && tab.augments.itemsTitle ? tab.augments.itemsTitle.toUpperCase() : ""
                }
                Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
                // The link to the patch's article, its address as its help.
                PlainText {
                    id: itemsNotes
                    objectName: "itemsNotes"
                    visible: !!tab.augments && !!tab.augments.itemsNotes
                    text: tab.augments && tab.augments.itemsNotes ? tab.augments.itemsNotes : ""
                    font.pixelSize: 12
                    color: Theme.lavender
                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    Accessible.description: notesHelp.text
                    TapHandler { onTapped: tab.screen.run("patchNotes", { value: "items" }) }
                    HoverHandler { id: notesHover }
                    HelpTip {
                        id: notesHelp
                        objectName: "itemsNotesHelp"
                        shown: notesHover.hovered
                        text: tab.augments && tab.augments.itemsNotesHelp ? tab.augments.itemsNotesHelp : ""
                    }
                }
            }
            PlainText {
                visible: !!tab.augments && !!tab.augments.itemsOffline
                text: tab.augments && tab.augments.itemsOffline ? tab.augments.itemsOffline : ""
                font: Theme.captionFont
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
                    objectName: "itemChange." + item.id
                    Layout.fillWidth: true
                    spacing: 10
                    Accessible.role: Accessible.StaticText
                    Accessible.name: [itemRow.item.name].concat(Array.from(itemRow.lines || []), itemRow.cost ? [itemRow.cost] : []).join(", ")
                    Icon { Layout.alignment: Qt.AlignTop; size: 32; source: itemRow.item.icon || "" }
                    ColumnLayout {
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        spacing: 2
                        PlainText { text: itemRow.item.name; font.family: Theme.calloutFont.family; font.pixelSize: Theme.calloutFont.pixelSize; font.weight: Font.Bold; Accessible.ignored: true }
                        Repeater {
                            model: itemRow.lines
                            PlainText {
                                id: line
                                required property string modelData
                                Layout.fillWidth: true
                                text: modelData
                                font: Theme.subheadlineFont
                                color: Theme.textSecondary
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                Accessible.ignored: true
                                HoverHandler { id: lineHover }
                                HelpTip { shown: lineHover.hovered; text: line.text }
                            }
                        }
                        PlainText { visible: !!itemRow.cost; text: itemRow.cost || ""; font: Theme.subheadlineFont; color: Theme.textSecondary; Accessible.ignored: true }
                    }
                }
            }
        }
    }
}
