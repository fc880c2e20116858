pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The head of the game that has just ended (an end record): the result card with queue and
// length, WIN or LOSS, the champion line, the items, the LP change and the buttons that play
// the recording's highlights; then the row of stat tiles.
ColumnLayout {
    id: root
    property var end: ({})
    property KeyedListModel tiles: null
    property KeyedListModel highlights: null
    property bool playable: false
    signal playAt(real seconds)

    spacing: 18
    readonly property color cardColour: end.win ? Theme.green : Theme.red

    Rectangle {
        objectName: "resultCard"
        Layout.fillWidth: true
        implicitHeight: Math.max(168, card.implicitHeight + 48)
        radius: 20
        color: Theme.card
        clip: true
        SlotArt {
            objectName: "resultArt"
            anchors.fill: parent
            visible: !!root.end.art
            url: root.end.art || ""
            size: "page"
            artOpacity: 0.6
            radius: 20
        }
        Rectangle {
            anchors.fill: parent
            radius: 20
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.95) }
                GradientStop { position: 1; color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.35) }
            }
            border.color: Qt.rgba(root.cardColour.r, root.cardColour.g, root.cardColour.b, 0.6)
            border.width: 1.5
        }
        ColumnLayout {
            id: card
            x: 24
            y: 24
            width: parent.width - 48
            spacing: 12
            RowLayout {
                Layout.fillWidth: true
                spacing: 16
                ColumnLayout {
                    spacing: 8
                    Layout.fillWidth: true
                    PlainText {
                        objectName: "resultMeta"
                        text: GameTexts.joined([root.end.queue, root.end.duration]).toUpperCase()
                        renderType: Text.NativeRendering
                        font: FontWidths.expanded(Qt.font({ family: Theme.family, pixelSize: 11, weight: Font.Bold,
                                                            letterSpacing: 0.6 }))
                        color: Theme.textSecondary
                    }
                    PlainText {
                        objectName: "resultWord"
                        text: root.end.result || ""
                        renderType: Text.NativeRendering
                        font: FontWidths.condensed(Theme.displayFont)
                        color: root.cardColour
                    }
                    // The champion line: icon, "name · K/D/A · CS n", then the items.
                    Flow {
                        objectName: "championLine"
                        Layout.fillWidth: true
                        spacing: 12
                        Icon {
                            objectName: "resultChampion"
                            size: 32
                            round: true
                            source: root.end.champion && root.end.champion.icon ? root.end.champion.icon : ""
                        }
                        PlainText {
                            height: 32
                            verticalAlignment: Text.AlignVCenter
                            text: root.end.line || ""
                            font: Theme.headlineFont
                        }
                        Row {
                            spacing: 4
                            height: 32
                            Repeater {
                                model: root.end.items || null
                                Icon { required property var model; y: 2; size: 28; source: model.icon || "" }
                            }
                        }
                    }
                }
                // The LP change: green up, red down, plain without a direction.
                Rectangle {
                    objectName: "resultLpBadge"
                    visible: !!root.end.lp
                    Layout.alignment: Qt.AlignBottom
                    Layout.leftMargin: 12
                    implicitWidth: lpText.implicitWidth + 24
                    implicitHeight: lpText.implicitHeight
                    radius: 8
                    color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.85)
                    PlainText {
                        id: lpText
                        objectName: "resultLp"
                        anchors.centerIn: parent
                        text: root.end.lp || ""
                        renderType: Text.NativeRendering
                        font: FontWidths.condensed(Theme.scoreFont)
                        color: root.end.up === true ? Theme.green : (root.end.up === false ? Theme.red : Theme.text)
                    }
                }
            }
            // The highlight buttons in one row that scrolls sideways once it is wider than the card.
            Flickable {
                id: highlightStrip
                objectName: "highlightStrip"
                visible: root.highlights !== null && root.highlights.count > 0
                Layout.fillWidth: true
                implicitHeight: highlightButtons.implicitHeight
                contentWidth: highlightButtons.implicitWidth
                contentHeight: highlightButtons.implicitHeight
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                interactive: contentWidth > width
                clip: true
                Row {
                    id: highlightButtons
                    spacing: 8
                    Repeater {
                        model: root.highlights
                        // A highlight: its first marker's symbol, game clock and word, in its colour.
                        Rectangle {
                            id: highlight
                            required property var model
                            readonly property color tone: Theme.tint(highlight.model.tint)
                            objectName: "highlightButton"
                            anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                            implicitWidth: highlightLabel.implicitWidth + 24
                            implicitHeight: highlightLabel.implicitHeight + 8
                            width: implicitWidth
                            height: implicitHeight
                            radius: height / 2
                            color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.8)
                            enabled: root.playable
                            opacity: enabled ? 1 : 0.45
                            Accessible.role: Accessible.Button
                            Accessible.name: highlightText.text
                            Accessible.onPressAction: root.playAt(highlight.model.at)
                            Row {
                                id: highlightLabel
                                x: 12
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6
                                PlainText {
                                    objectName: "highlightSymbol"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: Icons.glyph(GameTexts.markerSymbol(highlight.model.kind))
                                    font.family: Icons.family
                                    font.pixelSize: Theme.calloutFont.pixelSize
                                    color: highlight.tone
                                }
                                PlainText {
                                    id: highlightText
                                    objectName: "highlightText"
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: highlight.model.time + " · " + highlight.model.label
                                    font: Theme.calloutFont
                                    color: highlight.tone
                                }
                            }
                            TapHandler { onTapped: root.playAt(highlight.model.at) }
                            HoverHandler { cursorShape: Qt.PointingHandCursor }
                        }
                    }
                }
            }
        }
    }
    // The six tiles in one row, 12 apart, in equal shares; where a tile would be too narrow for
    // its sub line or its value at 0.7 of its size, in two rows of three, else three of two, else
    // one a row (the first arrangement that fits). A label cut in its tile reads whole in its help. Their values share one size: the largest at
    // which the widest fits, but never below 0.7 of it.
    Grid {
        id: statTiles
        objectName: "statTiles"
        readonly property int count: tileRepeater.count
        readonly property real least: 0.7
        readonly property real inset: 32
        readonly property real need: {
            let widest = 0
            for (let i = 0; i < tileRepeater.count; ++i) {
                const tile = tileRepeater.itemAt(i)
                if (tile) widest = Math.max(widest, tile.subWidth, tile.valueWidth * least)
            }
            return Math.ceil(widest) + inset
        }
        readonly property real room: Math.max(0, root.width)
        columns: count > 0 ? MatchLayout.tileColumns(count, room, spacing, need) : 1
        readonly property real tileWidth: Math.floor((room - spacing * (columns - 1)) / columns)
        readonly property real valueScale: {
            const widths = []
            for (let i = 0; i < tileRepeater.count; ++i) {
                const tile = tileRepeater.itemAt(i)
                if (tile) widths.push(tile.valueWidth)
            }
            return MatchLayout.tileValueScale(widths, tileWidth - inset, least)
        }
        visible: count > 0
        // Its width comes from the header, never from the tiles it places.
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: 12
        verticalItemAlignment: Grid.AlignVCenter
        Repeater {
            id: tileRepeater
            model: root.tiles
            StatTile {
                id: tile
                required property var model
                width: statTiles.tileWidth
                valueScale: statTiles.valueScale
                label: tile.model.label
                value: tile.model.value
                sub: tile.model.sub || ""
            }
        }
    }
}
