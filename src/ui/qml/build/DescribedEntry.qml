pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// An item, rune or summoner spell (an item record) as a button row with the hover card: its
// icon (when it has one), then its name; `key` puts a summoner-spell key letter before it. A
// click makes it the panel's one expanded entry (kept by name) or collapses it; expanded, its
// text shows under it.
ColumnLayout {
    id: entry
    property var item: null
    property real size: 22
    property string key
    property bool prominent: false
    // The name keeps its own width instead of taking the row's.
    property bool fitted: false
    // The panel keeping the expanded entry's name (`expanded`); without one nothing expands.
    property var panel: null
    readonly property string name: item?.name ?? ""
    readonly property string description: item?.text ?? ""
    readonly property bool expanded: panel !== null && name.length > 0 && panel.expanded === name

    function toggle() {
        if (!panel || name.length === 0) return
        panel.expanded = expanded ? "" : name
    }

    spacing: 3
    // The button: the row, with its click and its hover card over the whole of it.
    Item {
        objectName: "describedEntry"
        Layout.fillWidth: true
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        Accessible.role: Accessible.Button
        Accessible.name: entry.name
        Accessible.description: entry.item ? [entry.item.text, entry.item.detail, entry.item.source?.text].filter((t) => t).join("\n") : ""
        Accessible.onPressAction: entry.toggle()
        RowLayout {
            id: row
            anchors.fill: parent
            spacing: 6
            PlainText {
                objectName: "describedKey"
                visible: entry.key.length > 0
                text: entry.key
                font.family: Theme.monoFamily
                font.pixelSize: 12
                font.weight: Font.Bold
                color: Theme.textSecondary
                Accessible.ignored: true
            }
            RowLayout {
                Layout.fillWidth: !entry.fitted
                spacing: 8
                ItemIcon {
                    visible: !!entry.item?.icon
                    size: entry.size
                    item: entry.item
                    carded: false
                }
                PlainText {
                    objectName: "describedName"
                    Layout.fillWidth: !entry.fitted
                    text: entry.name
                    font: entry.prominent ? Theme.headlineFont : Theme.calloutFont
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Accessible.ignored: true
                }
            }
            // With a fitted name the row keeps to the left.
            Item { visible: entry.fitted; Layout.fillWidth: true }
        }
        TapHandler { onTapped: entry.toggle() }
        HoverCard {
            anchors.fill: parent
            card: Component { ItemCard { width: 252; item: entry.item } }
        }
    }
    PlainText {
        objectName: "describedText"
        visible: entry.expanded && entry.description.length > 0
        Layout.fillWidth: true
        text: entry.description
        wrapMode: Text.Wrap
        font: Theme.captionFont
        color: Theme.textSecondary
    }
}
