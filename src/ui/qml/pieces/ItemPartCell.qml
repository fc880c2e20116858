pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// One part of the next item: its icon over the gold it still costs, green once the gold in
// hand covers it; a held part faded, with a tick instead of the cost. `part` is an items
// record's part.
Column {
    id: cell
    required property var part
    readonly property bool held: part.cost <= 0
    objectName: "itemPart"
    spacing: 2
    ItemIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 24
        item: cell.part.item
        opacity: cell.held ? 0.4 : 1
    }
    PlainText {
        objectName: cell.held ? "partHeld" : "partCost"
        anchors.horizontalCenter: parent.horizontalCenter
        text: cell.held ? Icons.glyph("checkmark") : cell.part.text
        font.family: cell.held ? Icons.family : Theme.family
        font.pixelSize: cell.held ? 10 : 11
        font.weight: Font.Bold
        color: cell.held ? Theme.text : cell.part.affordable ? Theme.green : Theme.textSecondary
        Accessible.ignored: true
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: cell.part.item.name
    Accessible.description: cell.held ? "" : cell.part.text
}
