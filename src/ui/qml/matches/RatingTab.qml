pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The rating of one game (a rating record): the card with the place among the players, the best
// of each team and one row per area (the score against the player's median tick), the focus box
// and the notes. Side by side (the card at least 620 wide, a 440 column with the focus and the
// notes) where that fits, else stacked.
GridLayout {
    id: root
    property var rating: ({})
    signal writeNote(string key, string text)

    readonly property bool sideBySide: MatchLayout.ratingSideBySide(width)
    // The section captions: 11 bold at the expanded width, spaced 0.6.
    readonly property font capsFont: FontWidths.expanded(Qt.font({ family: Theme.family, pixelSize: 11, weight: Font.Bold,
                                                                   letterSpacing: 0.6 }))
    columns: sideBySide ? 2 : 1
    columnSpacing: 16
    rowSpacing: 16

    Card {
        objectName: "ratingCard"
        Layout.fillWidth: true
        // Side by side the card takes the width the 440 column leaves, never its share of it.
        Layout.preferredWidth: root.sideBySide ? 620 : -1
        Layout.minimumWidth: root.sideBySide ? 620 : 0
        Layout.alignment: Qt.AlignTop
        spacing: 12
        // The title, the sub-line and the explanation's link on one baseline, placed by hand: a
        // row layout inside the card's column kept its first arrangement on a narrow first open.
        Item {
            id: headRow
            Layout.fillWidth: true
            implicitHeight: Math.max(heading.y + heading.implicitHeight, sub.height, howLink.y + howLink.implicitHeight)
            PlainText {
                id: heading
                anchors.baseline: sub.baseline
                text: (root.rating.title || "").toUpperCase(); font: root.capsFont; renderType: Text.NativeRendering; color: Theme.textSecondary
            }
            PlainText {
                id: sub
                objectName: "ratingSub"
                x: heading.implicitWidth + 8
                width: Math.max(0, headRow.width - x - howLink.implicitWidth - 8)
                text: root.rating.sub || ""
                font: Theme.captionFont
                color: Theme.textSecondary
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
            }
            PlainText {
                id: howLink
                objectName: "ratingHow"
                x: headRow.width - implicitWidth
                anchors.baseline: sub.baseline
                text: root.rating.how || ""
                font: Theme.captionFont
                color: Theme.lavender
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: how.toggle()
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: how.toggle() }
                Popover {
                    id: how
                    objectName: "ratingHowPopup"
                    // The room on the side it opens to: it never covers its link, and its text
                    // scrolls where that room is shorter than the text.
                    property real room: Infinity
                    // Opened under its link: the arrow on its top edge points at the link.
                    property bool below: true
                    x: parent ? parent.width - width : 0
                    y: parent ? parent.height + 6 : 0
                    height: Math.min(implicitHeight, room)
                    // Under its link where it fits there or where there is more room than above.
                    onAboutToShow: {
                        const link = how.parent
                        const ground = Overlay.overlay
                        if (!link || !ground) return
                        const top = link.mapToItem(ground, 0, 0).y
                        const below = ground.height - top - link.height - 6 - how.margins
                        const above = top - 6 - how.margins
                        const under = how.implicitHeight <= below || below >= above
                        how.room = Math.max(0, under ? below : above)
                        how.below = under
                        how.y = under ? link.height + 6 : -Math.min(how.implicitHeight, how.room) - 6
                    }
                    preferredWidth: 460
                    padding: 14
                    background: Rectangle {
                        radius: 12
                        color: Theme.popover
                        border.color: Theme.line
                        // The arrow: a turned square on the edge toward the link, its inner half
                        // covered by the ground so that only the point shows, edged like the card
                        // (no ids: the pop-up makes its ground only when it opens).
                        Rectangle {
                            readonly property real middle: how.parent ? how.width - how.parent.width / 2 : how.width / 2
                            x: Math.max(14, Math.min(parent.width - 14, middle)) - width / 2
                            y: how.below ? -height / 2 : parent.height - height / 2
                            width: 10
                            height: 10
                            rotation: 45
                            color: Theme.popover
                            border.color: Theme.line
                        }
                        Rectangle {
                            readonly property real middle: how.parent ? how.width - how.parent.width / 2 : how.width / 2
                            x: Math.max(14, Math.min(parent.width - 14, middle)) - width / 2
                            y: how.below ? 1 : parent.height - 1 - height
                            width: 14
                            height: 7
                            color: Theme.popover
                        }
                    }
                    // No ids inside: the pop-up makes its content only when it opens.
                    contentItem: Flickable {
                        objectName: "ratingHowText"
                        implicitHeight: contentHeight
                        contentWidth: width
                        // The column's own height (its only item).
                        contentHeight: contentItem.children.length > 0 ? contentItem.children[0].implicitHeight : 0
                        boundsBehavior: Flickable.StopAtBounds
                        interactive: contentHeight > height
                        clip: true
                        ColumnLayout {
                            width: parent ? parent.width : 0
                            spacing: 8
                            // A press on the text stays in the pop-up, as on its ground.
                            TapHandler {
                                objectName: "ratingHowSeal"
                                gesturePolicy: TapHandler.WithinBounds
                                grabPermissions: PointerHandler.ApprovesTakeOverByAnything
                            }
                            Column {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 0
                                spacing: 8
                                Repeater {
                                    model: root.rating.howRows || null
                                    HowRow { width: parent ? parent.width : 0 }
                                }
                            }
                            PlainText { text: root.rating.howGeneral || ""; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
                        }
                    }
                }
            }
        }
        // The place and the best of each team share the width evenly, on one centre line. A
        // positioner: the best tiles go with the tab without a layout arranging them.
        Row {
            id: tiles
            objectName: "ratingTiles"
            readonly property int count: 1 + bestTiles.count
            readonly property real tileWidth: (width - spacing * (count - 1)) / count
            Layout.fillWidth: true
            // Its tiles take its width: their widths are not asked of the layout.
            Layout.preferredWidth: 0
            spacing: 10
            Tile {
                objectName: "ratingPlaceTile"
                anchors.verticalCenter: parent.verticalCenter
                width: tiles.tileWidth
                // The place, then its caption in the room left, both on the tile's centre line.
                Item {
                    id: placeRow
                    Layout.fillWidth: true
                    implicitHeight: Math.max(placeText.implicitHeight, placeSub.implicitHeight)
                    PlainText {
                        id: placeText
                        objectName: "ratingPlace"
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.rating.place || ""
                        font: Theme.headingFont
                    }
                    PlainText {
                        id: placeSub
                        objectName: "ratingPlaceSub"
                        anchors.verticalCenter: parent.verticalCenter
                        x: placeText.implicitWidth + 10
                        width: Math.max(0, placeRow.width - x)
                        text: root.rating.placeSub || ""
                        font: Theme.captionFont
                        color: Theme.textSecondary
                        wrapMode: Text.Wrap
                    }
                }
            }
            Repeater {
                id: bestTiles
                model: root.rating.best || null
                Tile {
                    id: best
                    required property var model
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    width: tiles.tileWidth
                    RowLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        Icon { objectName: "ratingBestIcon"; visible: !!best.model.champion; size: 26; round: true; source: best.model.champion && best.model.champion.icon ? best.model.champion.icon : "" }
                        ColumnLayout {
                            spacing: 1
                            Layout.fillWidth: true
                            PlainText { text: best.model.title; font.pixelSize: 12; font.weight: Font.Bold; wrapMode: Text.Wrap; Layout.fillWidth: true }
                            PlainText { text: best.model.text; font: Theme.captionFont; color: Theme.textSecondary; elide: Text.ElideRight; Layout.fillWidth: true }
                        }
                    }
                }
            }
        }
        // The area rows in a positioner: a tab switch takes them away without a layout arranging them.
        Column {
            id: areaRows
            visible: areaRowItems.count > 0
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            spacing: 12
            Repeater {
                id: areaRowItems
                model: root.rating.rows || null
                RowLayout {
                    id: areaRow
                    required property var model
                    objectName: "ratingRow"
                    width: areaRows.width
                    spacing: 14
                    ColumnLayout {
                        spacing: 2
                        Layout.preferredWidth: 250
                        Layout.fillWidth: false
                        PlainText { text: areaRow.model.title; font: Theme.headlineFont }
                        // One line at most: a longer measure is cut.
                        PlainText {
                            objectName: "ratingMeasure"
                            readonly property bool cutAllowed: true
                            text: areaRow.model.measure
                            font: Theme.captionFont
                            color: Theme.textSecondary
                            elide: Text.ElideRight
                            Layout.fillWidth: true
                        }
                    }
                    Item {
                        id: bar
                        Layout.fillWidth: true
                        implicitHeight: 16
                        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: parent.width; height: 8; radius: 4; color: Theme.line }
                        Rectangle {
                            objectName: "ratingFill"
                            anchors.verticalCenter: parent.verticalCenter
                            height: 8
                            radius: 4
                            width: bar.width * Math.max(0, Math.min(100, areaRow.model.score)) / 100
                            color: Theme.lavender
                        }
                        Rectangle {
                            objectName: "ratingMedian"
                            visible: areaRow.model.median !== null && areaRow.model.median !== undefined
                            x: bar.width * Math.max(0, Math.min(100, areaRow.model.median || 0)) / 100 - 1
                            width: 2
                            height: 16
                            color: Theme.text
                        }
                    }
                    PlainText { text: String(areaRow.model.score); font: Theme.headingFont; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 44 }
                    PlainText {
                        objectName: "ratingDelta"
                        text: areaRow.model.delta || ""
                        font.pixelSize: 12
                        font.weight: Font.Bold
                        horizontalAlignment: Text.AlignRight
                        color: areaRow.model.up === true ? Theme.green : (areaRow.model.up === false ? Theme.red : Theme.textSecondary)
                        Layout.preferredWidth: 44
                    }
                }
            }
        }
        PlainText { text: root.rating.legend || ""; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
    }
    ColumnLayout {
        Layout.fillWidth: !root.sideBySide
        Layout.preferredWidth: root.sideBySide ? 440 : -1
        Layout.minimumWidth: root.sideBySide ? 440 : 0
        Layout.maximumWidth: root.sideBySide ? 440 : Infinity
        Layout.alignment: Qt.AlignTop
        spacing: 16
        Card {
            objectName: "focusBox"
            Layout.fillWidth: true
            spacing: 12
            // The caption and its note on one baseline, placed by hand (a row layout in the card's
            // column kept a narrow arrangement after a resize); the note wraps where it must.
            Item {
                id: focusHead
                Layout.fillWidth: true
                implicitHeight: Math.max(focusCaption.y + focusCaption.implicitHeight, focusFrom.height)
                PlainText {
                    id: focusCaption
                    anchors.baseline: focusFrom.baseline
                    text: (root.rating.focusTitle || "").toUpperCase()
                    renderType: Text.NativeRendering
                    font: root.capsFont
                    color: Theme.textSecondary
                }
                PlainText {
                    id: focusFrom
                    objectName: "focusFrom"
                    x: focusCaption.implicitWidth + 8
                    width: Math.max(0, focusHead.width - x)
                    text: root.rating.focusFrom || ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                    horizontalAlignment: Text.AlignRight
                    wrapMode: Text.Wrap
                }
            }
            PlainText { visible: text.length > 0; text: root.rating.focusNone || ""; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
            // The entries in a positioner: a tab switch takes them away without a layout arranging them.
            Column {
                id: focusEntries
                visible: focusEntryItems.count > 0
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                spacing: 12
                Repeater {
                    id: focusEntryItems
                    model: root.rating.focus || null
                    Item {
                        id: entry
                        required property var model
                        required property int index
                        width: focusEntries.width
                        implicitHeight: focusText.implicitHeight + 24
                        Panel {
                            objectName: "focusEntryLook"
                            anchors.fill: parent
                            cornerRadius: 8
                            ground: entry.index === 0 ? Qt.rgba(36 / 255, 31 / 255, 51 / 255, 1) : Theme.card
                        }
                        ColumnLayout {
                            id: focusText
                            x: 12; y: 12
                            width: entry.width - 24
                            spacing: 6
                            RowLayout {
                                spacing: 8
                                Layout.fillWidth: true
                                PlainText { text: entry.model.title; font: Theme.headlineFont; Layout.fillWidth: true; Layout.alignment: Qt.AlignBaseline }
                                PlainText { objectName: "focusScore"; text: entry.model.score; font: Theme.captionFont; color: Theme.textSecondary; Layout.alignment: Qt.AlignBaseline }
                            }
                            PlainText { visible: text.length > 0; text: entry.model.sentence || ""; wrapMode: Text.Wrap; Layout.fillWidth: true }
                            PlainText { visible: text.length > 0; text: entry.model.options || ""; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
                        }
                    }
                }
            }
        }
        NotesBox {
            objectName: "notesBox"
            visible: !!root.rating.notes
            notes: root.rating.notes || ({})
            Layout.fillWidth: true
            onWrite: (key, text) => root.writeNote(key, text)
        }
    }

    // One line of how the rating is made: the area and what it measures.
    // The area's name in bold, then what it measures, as one wrapping text.
    component HowRow: MarkupText {
        id: howRow
        required property string key
        required property string title
        textFormat: Text.StyledText
        text: "<b>" + Markup.escaped(howRow.key) + "</b>: " + Markup.escaped(howRow.title)
        font: Theme.captionFont
        color: Theme.text
        wrapMode: Text.Wrap
    }

    component Tile: Item {
        default property alias content: tileColumn.data
        implicitHeight: Math.max(44, tileColumn.implicitHeight + 20)
        Panel { anchors.fill: parent; cornerRadius: 8 }
        ColumnLayout {
            id: tileColumn
            x: 10; y: 10
            width: parent.width - 20
            spacing: 2
        }
    }
}
