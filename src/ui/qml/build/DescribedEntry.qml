import QtQuick
import QtQuick.Layouts
import Tovlin
import "../panel"
import "../pieces"
import "../frame"

// An item, rune or summoner spell (an item record) as a row: its icon with the hover card, then
// its name; `key` puts a summoner-spell key letter before it.
RowLayout {
    id: entry
    property var item: ({})
    property real size: 22
    property string key
    property bool prominent: false
    property bool reduced: false

    spacing: 6
    PlainText {
        visible: entry.key.length > 0
        text: entry.key
        font.family: Theme.monoFamily
        font.pixelSize: 12
        font.weight: Font.Bold
        color: Theme.textSecondary
        Accessible.ignored: true
    }
    ItemIcon { size: entry.size; item: entry.item || ({}); reduced: entry.reduced }
    PlainText {
        Layout.fillWidth: true
        text: entry.item ? entry.item.name || "" : ""
        font: entry.prominent ? Theme.headlineFont : Theme.bodyFont
        elide: Text.ElideRight
        maximumLineCount: 1
        Accessible.ignored: true
    }
}
