pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A capsule outline around one line of small text, after an optional bold marker in a colour
// of its own and before an optional symbol.
Rectangle {
    id: chip
    property string text
    property color textColor: Theme.textSecondary
    property string marker
    property color markerColor: chip.textColor
    property real maxWidth: 280
    property string symbol

    implicitWidth: Math.min(line.implicitWidth + 16, maxWidth)
    implicitHeight: 22
    radius: height / 2
    color: "transparent"
    border.width: 1
    border.color: Theme.line

    Row {
        id: line
        anchors.centerIn: parent
        PlainText {
            objectName: "chipMarker"
            visible: chip.marker.length > 0
            text: chip.marker
            font.family: Theme.family
            font.pixelSize: 12
            font.weight: Font.Bold
            color: chip.markerColor
        }
        PlainText {
            id: label
            width: Math.min(implicitWidth, chip.maxWidth - 16 - (chip.marker.length > 0 ? x : 0)
                                           - (glyph.visible ? glyph.implicitWidth : 0))
            elide: Text.ElideRight
            text: chip.text
            font.family: Theme.family
            font.pixelSize: 12
            color: chip.textColor
        }
        // Two blanks, then the symbol; a hidden one takes no room in the row.
        PlainText {
            id: glyph
            objectName: "chipSymbol"
            visible: chip.symbol.length > 0
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: visible ? 6 : 0
            text: Icons.glyph(chip.symbol)
            font.family: Icons.family
            font.pixelSize: 12
            color: chip.textColor
            Accessible.ignored: true
        }
    }
}
