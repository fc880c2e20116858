pragma ComponentBehavior: Bound
// A 20-point step dot: lit shows the number on lavender (lit wins over done), done shows a
// check on deep violet, otherwise the number inside a line ring.
import QtQuick
import Tovlin

Item {
    id: root
    property int number: 0
    property bool lit: false
    property bool done: false

    width: 20
    height: 20
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: root.lit ? Theme.lavender : root.done ? Theme.lavenderDeep : "transparent"
        border.width: root.lit || root.done ? 0 : 1
        border.color: Theme.line
    }
    PlainText {
        objectName: "number"
        anchors.centerIn: parent
        visible: root.lit || !root.done
        text: String(root.number)
        font: Theme.badgeFont
        color: root.lit ? Theme.surface : Theme.textTertiary
    }
    PlainText {
        objectName: "check"
        anchors.centerIn: parent
        visible: root.done && !root.lit
        text: Icons.glyph("checkmark")
        font.family: Icons.family
        font.pixelSize: 12
        color: Theme.lavender
    }
}
