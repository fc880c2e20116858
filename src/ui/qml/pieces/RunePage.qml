pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A build's rune page (a build record): the keystone with the primary runes, the secondary
// runes, the shards; the runes at `iconSize`, the keystone 6 larger, the shards 4 smaller.
ColumnLayout {
    id: page
    property var build: null
    property real iconSize: 22

    spacing: 8

    RowLayout {
        spacing: 6
        ItemIcon { size: page.iconSize + 6; item: page.build?.keystone ?? null }
        Repeater {
            model: page.build?.primaryRunes ?? null
            ItemIcon { required property var model; size: page.iconSize; item: model }
        }
    }
    RowLayout {
        spacing: 6
        Repeater {
            model: page.build?.secondaryRunes ?? null
            ItemIcon { required property var model; size: page.iconSize; item: model }
        }
    }
    RowLayout {
        spacing: 4
        Repeater {
            model: page.build?.shards ?? null
            ItemIcon { required property var model; size: page.iconSize - 4; item: model }
        }
    }
}
