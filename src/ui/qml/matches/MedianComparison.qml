pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// This game against the player's median (a versus record): one cell per figure, all of equal
// width in one row, with this game's value, an arrow the way it moved and the median, both in
// the cell's colour: green when better, red when worse, grey when even. Texts wrap between words
// where a cell is narrow.
ColumnLayout {
    id: root
    property var versus: ({})
    spacing: 10

    RowLayout {
        spacing: 10
        PlainText { text: root.versus.title || ""; font: Theme.headlineFont; Layout.alignment: Qt.AlignBaseline }
        PlainText { text: root.versus.sub || ""; font: Theme.captionFont; color: Theme.textSecondary; Layout.fillWidth: true; wrapMode: Text.WordWrap; Layout.alignment: Qt.AlignBaseline }
    }
    // A positioner, each cell an equal share: the cells go with their data without a layout
    // arranging them.
    Row {
        id: cells
        objectName: "versusCells"
        readonly property real cellWidth: (width - spacing * Math.max(0, cellItems.count - 1)) / Math.max(1, cellItems.count)
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: 12
        Repeater {
            id: cellItems
            model: root.versus.cells || null
            Item {
                id: cellBox
                required property var model
                readonly property color tone: cellBox.model.better === true ? Theme.green
                                            : (cellBox.model.better === false ? Theme.red : Theme.textSecondary)
                objectName: "versusCell"
                width: cells.cellWidth
                implicitHeight: cell.implicitHeight + 20
                // Centred on the row where a neighbour's texts wrap.
                y: (cells.height - height) / 2
                Accessible.role: Accessible.StaticText
                Accessible.name: GameTexts.joined([cellBox.model.title, cellBox.model.now, cellBox.model.median])
                Panel {
                    anchors.fill: parent
                    cornerRadius: 8
                }
                ColumnLayout {
                    id: cell
                    x: 10; y: 10
                    width: parent.width - 20
                    spacing: 4
                    PlainText { objectName: "versusLabel"; text: cellBox.model.title; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.WordWrap; Layout.fillWidth: true }
                    RowLayout {
                        spacing: 6
                        PlainText { text: cellBox.model.now; font.pixelSize: 20; font.weight: Font.Bold; Layout.alignment: Qt.AlignBaseline }
                        PlainText {
                            objectName: "versusArrow"
                            visible: cellBox.model.up !== null && cellBox.model.up !== undefined
                            text: Icons.glyph(cellBox.model.up ? "arrow.up" : "arrow.down")
                            font.family: Icons.family
                            font.pixelSize: Theme.captionFont.pixelSize
                            font.weight: Font.Bold
                            color: cellBox.tone
                            Layout.alignment: Qt.AlignBaseline
                        }
                    }
                    PlainText {
                        objectName: "versusMedian"
                        text: cellBox.model.median
                        font: Theme.captionFont
                        color: cellBox.tone
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
