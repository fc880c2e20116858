pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A build's items (a build record). Full: "Starting items" with their icons, "Core items" as
// entries, "Boots" as an entry, each caption only with its items (the core caption always).
// Compact: "Start" with the starter icons, then the core icons joined by "›"; no boots.
// Both forms stay made and only show or hide, so a change of form never takes parts out of a
// layout while it is arranged.
ColumnLayout {
    id: list
    objectName: "buildItemsList"
    property var build: null
    property bool compact: false
    property var panel: null
    readonly property int starterCount: build?.starter?.count ?? 0
    readonly property var boots: build?.boots ?? null

    spacing: 6

    component Caption: PlainText {
        Layout.topMargin: 2
        font: Theme.captionFont
        color: Theme.textTertiary
    }

    // Full form.
    Caption {
        objectName: "starterCaption"
        visible: !list.compact && list.starterCount > 0
        text: Texts.label("build.starter")
    }
    RowLayout {
        objectName: "starterIcons"
        visible: !list.compact && list.starterCount > 0
        spacing: 6
        Repeater {
            model: list.build?.starter ?? null
            ItemIcon { required property var model; size: 26; item: model }
        }
    }
    Caption {
        objectName: "coreCaption"
        visible: !list.compact
        text: Texts.label("build.core")
    }
    // A column, not a layout: its entries are made while the compact form shows, and a layout
    // inside a hidden layout would keep the arrangement they had then.
    Column {
        id: coreEntries
        objectName: "coreEntries"
        visible: !list.compact
        spacing: list.spacing
        Layout.fillWidth: true
        // As wide as its widest entry wants, not as the width the entries are given.
        Layout.preferredWidth: {
            let widest = 0
            for (let i = 0; i < coreRepeater.count; ++i) {
                const made = coreRepeater.itemAt(i)
                if (made) widest = Math.max(widest, made.implicitWidth)
            }
            return widest
        }
        Repeater {
            id: coreRepeater
            model: list.build?.core ?? null
            DescribedEntry {
                required property var model
                width: coreEntries.width
                item: model
                size: 22
                panel: list.panel
            }
        }
    }
    Caption {
        objectName: "bootsCaption"
        visible: !list.compact && list.boots !== null
        text: Texts.label("build.boots")
    }
    DescribedEntry {
        objectName: "bootsEntry"
        visible: !list.compact && list.boots !== null
        Layout.fillWidth: true
        item: list.boots
        size: 22
        panel: list.panel
    }

    // Compact form.
    RowLayout {
        objectName: "compactStarterRow"
        visible: list.compact && list.starterCount > 0
        spacing: 6
        PlainText {
            text: Texts.label("build.start")
            font: Theme.captionFont
            color: Theme.textSecondary
        }
        Repeater {
            model: list.build?.starter ?? null
            ItemIcon { required property var model; size: 26; item: model }
        }
    }
    RowLayout {
        objectName: "compactCoreRow"
        visible: list.compact
        spacing: 6
        Repeater {
            model: list.build?.core ?? null
            RowLayout {
                id: core
                required property var model
                required property int index
                spacing: 6
                PlainText {
                    visible: core.index > 0
                    text: "›"
                    color: Theme.textFaint
                    Accessible.ignored: true
                }
                ItemIcon { size: 40; item: core.model }
            }
        }
    }
}
