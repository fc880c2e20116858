pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// A bordered button for a filter in force: the symbol that lifts it, then its text.
AbstractButton {
    id: chip

    hoverEnabled: true
    leftPadding: 10
    rightPadding: 10
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: 28
    Accessible.role: Accessible.Button
    Accessible.name: chip.text

    background: Rectangle {
        radius: 8
        color: chip.hovered ? Theme.raised : "transparent"
        border.width: 1
        border.color: Theme.line
    }
    contentItem: RowLayout {
        spacing: 6
        PlainText {
            objectName: "chipSymbol"
            text: Icons.glyph("xmark.circle.fill")
            font.family: Icons.family
            font.pixelSize: 14
            color: Theme.textSecondary
            Accessible.ignored: true
        }
        PlainText { text: chip.text; font: Theme.captionFont; color: Theme.text }
    }
}
