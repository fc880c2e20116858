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
        Image {
            anchors.fill: parent
            source: root.end.champion && root.end.champion.icon ? "image://champion/icon/" + encodeURIComponent(root.end.champion.icon) : ""
            fillMode: Image.PreserveAspectCrop
            opacity: 0.25
            asynchronous: true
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
                        text: GameTexts.joined([root.end.queue, root.end.duration]).toUpperCase()
                        font.pixelSize: 11
                        font.weight: Font.Bold
                        font.letterSpacing: 0.6
                        color: Theme.textSecondary
                    }
                    PlainText {
                        objectName: "resultWord"
                        text: root.end.result || ""
                        font: Theme.displayFont
                        color: root.cardColour
                    }
                    PlainText { text: root.end.line || ""; font: Theme.headlineFont; wrapMode: Text.Wrap; Layout.fillWidth: true }
                }
                PlainText {
                    objectName: "resultLp"
                    visible: text.length > 0
                    text: root.end.lp || ""
                    font: Theme.scoreFont
                    color: root.end.up === false ? Theme.red : Theme.green
                    Layout.alignment: Qt.AlignBottom
                }
            }
            Row {
                spacing: 4
                Repeater {
                    model: root.end.items || null
                    Icon { required property var model; size: 28; source: model.icon || "" }
                }
            }
            Flow {
                visible: root.highlights !== null && root.highlights.count > 0
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: root.highlights
                    ChipButton {
                        id: highlight
                        required property var model
                        objectName: "highlightButton"
                        text: highlight.model.time + "  " + highlight.model.label
                        enabled: root.playable
                        onClicked: root.playAt(highlight.model.at)
                    }
                }
            }
        }
    }
    // A positioner rather than a grid layout: the count of columns follows the width, and a
    // layout changed in its own layout pass keeps its old arrangement.
    Flow {
        id: statTiles
        objectName: "statTiles"
        readonly property int columns: Math.max(1, Math.min(6, Math.floor(width / 150)))
        readonly property real tileWidth: Math.max(0, (width - spacing * (columns - 1)) / columns)
        visible: root.tiles !== null && root.tiles.count > 0
        Layout.fillWidth: true
        // Its width comes from the header, never from the tiles it places.
        Layout.preferredWidth: 0
        spacing: 10
        Repeater {
            model: root.tiles
            StatTile {
                id: tile
                required property var model
                width: statTiles.tileWidth
                label: tile.model.label
                value: tile.model.value
                sub: tile.model.sub || ""
            }
        }
    }
}
