pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The "sentences left out" label: the info symbol and the text as one 12-point label in
// haze, its help shown while the pointer is anywhere on it, the symbol included.
RowLayout {
    id: label
    property string text
    property string help
    spacing: 6
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text
    Accessible.description: label.help

    HoverHandler { id: hover }
    HelpTip { objectName: "droppedHelp"; shown: hover.hovered; text: label.help }

    PlainText {
        objectName: "droppedSymbol"
        Layout.alignment: Qt.AlignTop
        text: Icons.glyph("info.circle")
        font.family: Icons.family
        font.pixelSize: 12
        color: Theme.textSecondary
        Accessible.ignored: true
    }
    CoachText {
        objectName: "droppedText"
        text: label.text
        color: Theme.textSecondary
    }
}
