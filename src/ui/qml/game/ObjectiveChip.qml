pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// One objective timer of the running game (a timer record's `kind` and `text`) as a chip: the
// symbol of its kind, then its text in monospaced digits.
Rectangle {
    id: chip
    property string kind
    property string text

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 16
    radius: 9
    color: Theme.surface
    border.color: Theme.line
    border.width: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Row {
        id: row
        anchors.centerIn: chip
        spacing: 6
        // The symbol font's glyph, or the drawn crown of Baron.
        MarkSymbol {
            objectName: "objectiveSymbol"
            symbol: ObjectiveSymbol.of(chip.kind)
            pixelSize: Theme.calloutFont.pixelSize
            color: Theme.text
            anchors.verticalCenter: row.verticalCenter
            Accessible.ignored: true
        }
        PlainText {
            objectName: "objectiveText"
            text: chip.text
            font: Theme.calloutFont
            color: Theme.text
            anchors.verticalCenter: row.verticalCenter
        }
    }
}
