pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import Tovlin

// A capsule outline around one line of small text, after an optional bold marker in a colour
// of its own and before an optional symbol.
Rectangle {
    id: chip
    property string text
    property color textColor: Theme.textSecondary
    property string marker
    property color markerColor: chip.textColor
    // No cap unless given (the change chips cap theirs at 280).
    property real maxWidth: Infinity
    property string symbol
    // The width of the whole text, whatever `maxWidth` leaves, and whether the text is elided.
    readonly property real naturalWidth: 16 + (chip.marker.length > 0 ? markerText.implicitWidth : 0) + label.implicitWidth
                                         + (chip.symbol.length > 0 ? glyph.implicitWidth : 0)
    readonly property bool elided: label.truncated
    // The narrowest it gives way to: its padding and symbol about an ellipsis.
    readonly property real leastWidth: naturalWidth - label.implicitWidth + Math.min(label.implicitWidth, metrics.advanceWidth("…"))
    // 11.5 points on the window's screen (a pixel size is whole).
    readonly property real textPoints: Screen.logicalPixelDensity > 0 ? 11.5 * 72 / (Screen.logicalPixelDensity * 25.4) : 8.625

    implicitWidth: Math.min(line.implicitWidth + 16, maxWidth)
    implicitHeight: 20
    radius: height / 2
    color: "transparent"
    border.width: 1
    border.color: Theme.line

    FontMetrics {
        id: metrics
        font: label.font
    }
    Row {
        id: line
        anchors.centerIn: parent
        PlainText {
            id: markerText
            objectName: "chipMarker"
            visible: chip.marker.length > 0
            text: chip.marker
            font.family: Theme.family
            font.pointSize: chip.textPoints
            font.weight: Font.Bold
            color: chip.markerColor
        }
        PlainText {
            id: label
            width: Math.max(0, Math.min(implicitWidth, chip.maxWidth - 16 - (chip.marker.length > 0 ? x : 0)
                                                        - (glyph.visible ? glyph.implicitWidth : 0)))
            elide: Text.ElideRight
            text: chip.text
            font.family: Theme.family
            font.pointSize: chip.textPoints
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
            font.pointSize: chip.textPoints
            color: chip.textColor
            Accessible.ignored: true
        }
    }
}
