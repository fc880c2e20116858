import QtQuick
import Tovlin

// One objective timer of the running game (a timer record: `kind`, `text`) as a chip: the
// symbol of its kind, then its text in monospaced digits.
Rectangle {
    id: chip
    property var timer: ({})

    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 12
    radius: height / 2
    color: Theme.raised
    border.color: Theme.line
    border.width: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: timer.text || ""

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        PlainText {
            text: Icons.glyph(ObjectiveSymbol.of(chip.timer.kind))
            font.family: Icons.family
            font.pixelSize: 14
            color: Theme.lavender
            anchors.verticalCenter: parent.verticalCenter
            Accessible.ignored: true
        }
        PlainText {
            objectName: "objectiveText"
            text: chip.timer.text || ""
            font.pixelSize: 13
            color: Theme.text
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
