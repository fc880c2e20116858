pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The "sentences left out" label: the info symbol and the text as one 12-point label in
// haze, its help shown while the pointer is anywhere on it, the symbol included.
// Placed by hand rather than by a row layout: the text's height is always its lines at the
// width it has, never a height a layout kept from an earlier width.
Item {
    id: label
    property string text
    property string help
    readonly property real spacing: 6
    implicitWidth: symbol.implicitWidth + spacing + words.implicitWidth
    implicitHeight: Math.max(symbol.implicitHeight, words.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text
    Accessible.description: label.help

    HoverHandler { id: hover }
    HelpTip { objectName: "droppedHelp"; shown: hover.hovered; text: label.help }

    PlainText {
        id: symbol
        objectName: "droppedSymbol"
        text: Icons.glyph("info.circle")
        font.family: Icons.family
        font.pixelSize: 12
        color: Theme.textSecondary
        Accessible.ignored: true
    }
    CoachText {
        id: words
        objectName: "droppedText"
        x: symbol.implicitWidth + label.spacing
        width: Math.max(0, label.width - x)
        text: label.text
        color: Theme.textSecondary
    }
}
