pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A build (a build record) in three rows: the runes (unless `runes` is off); the summoner
// spells with the start and max orders (unless `spells` is off); the starter items (when asked
// for) and the core items.
ColumnLayout {
    id: preview
    property var build: null
    property bool starter: false
    property bool runes: true
    property bool spells: true
    readonly property bool hasMax: (build?.skillMax?.length ?? 0) > 0
    readonly property bool starterShown: starter && (build?.starter?.count ?? 0) > 0

    spacing: 8

    RowLayout {
        objectName: "runesRow"
        visible: preview.runes
        Layout.fillWidth: false
        spacing: 6
        ItemIcon { size: 28; item: preview.build?.keystone ?? null }
        Repeater {
            model: preview.build?.primaryRunes ?? null
            ItemIcon { required property var model; size: 22; item: model }
        }
        Repeater {
            model: preview.build?.secondaryRunes ?? null
            ItemIcon { required property var model; size: 22; item: model }
        }
    }
    RowLayout {
        objectName: "spellsRow"
        visible: preview.spells
        Layout.fillWidth: false
        spacing: 10
        Repeater {
            model: preview.build?.spells ?? null
            ItemIcon { required property var model; size: 22; item: model }
        }
        SkillOrderText {
            visible: preview.hasMax
            label: Texts.label("build.start")
            keys: preview.build?.skillStart ?? []
            color: Theme.lavender
            labelFont: Theme.subheadlineFont
        }
        SkillOrderText {
            visible: preview.hasMax
            label: Texts.label("build.max")
            keys: preview.build?.skillMax ?? []
            color: Theme.text
            labelFont: Theme.subheadlineFont
        }
    }
    RowLayout {
        objectName: "itemsRow"
        Layout.fillWidth: false
        spacing: 6
        Repeater {
            model: preview.starterShown ? preview.build.starter : null
            ItemIcon { required property var model; size: 22; item: model }
        }
        PlainText {
            visible: preview.starterShown
            text: "›"
            color: Theme.textSecondary
            Accessible.ignored: true
        }
        Repeater {
            model: preview.build?.core ?? null
            ItemIcon { required property var model; size: 26; item: model }
        }
    }
}
