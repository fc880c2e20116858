pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A build's rune page (a build record): the keystone with the primary runes, the secondary
// runes, the shards.
ColumnLayout {
    id: page
    property var build: null

    spacing: 8

    RowLayout {
        spacing: 6
        ItemIcon { size: 28; item: page.build?.keystone ?? null }
        Repeater {
            model: page.build?.primaryRunes ?? null
            ItemIcon { required property var model; size: 22; item: model }
        }
    }
    RowLayout {
        spacing: 6
        Repeater {
            model: page.build?.secondaryRunes ?? null
            ItemIcon { required property var model; size: 22; item: model }
        }
    }
    RowLayout {
        spacing: 4
        Repeater {
            model: page.build?.shards ?? null
            ItemIcon { required property var model; size: 18; item: model }
        }
    }
}
