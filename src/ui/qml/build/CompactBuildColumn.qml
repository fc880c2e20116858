pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build column of the narrow build step: summoner spells beside the max order, the core
// items with boots and starting items, the ARAM augments in champion select, the tips in full,
// the combos, and, unless the panel is narrow, the compact apply bar.
ColumnLayout {
    id: column
    objectName: "compactBuildColumn"
    property var page: ({})
    property var panel: null
    property string problem
    readonly property var build: page.build ?? null
    readonly property var skillMax: build?.skillMax ?? []
    readonly property var skillStart: build?.skillStart ?? []
    readonly property var boots: build?.boots ?? null
    readonly property int coreCount: build?.core.count ?? 0
    readonly property int starterCount: build?.starter.count ?? 0
    readonly property bool hasMax: skillMax.length > 0
    readonly property bool hasItems: coreCount > 0 || boots !== null || starterCount > 0
    readonly property var augments: page.augments ?? null
    readonly property var apply: page.apply ?? null

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        BuildSection {
            objectName: "compactSpells"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            plain: false
            title: Texts.label("build.spells")
            Repeater {
                model: column.build?.spells ?? null
                SpellEntry { Layout.fillWidth: true; panel: column.panel }
            }
        }
        BuildSection {
            objectName: "compactMax"
            visible: column.hasMax
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            plain: false
            title: Texts.label("build.max")
            PlainText {
                text: column.skillMax.join(" › ")
                font.family: Theme.monoFamily
                font.pixelSize: 20
                font.weight: Font.Bold
            }
            PlainText {
                text: Texts.label("build.start") + ": " + column.skillStart.join(" ")
                font: Theme.subheadlineFont
                color: Theme.textSecondary
            }
        }
    }
    BuildSection {
        objectName: "compactItems"
        visible: column.hasItems
        Layout.fillWidth: true
        plain: false
        title: Texts.label("build.core")
        Repeater {
            model: column.build?.core ?? null
            DescribedEntry { required property var model; Layout.fillWidth: true; item: model; panel: column.panel }
        }
        PlainText {
            visible: column.boots !== null
            Layout.topMargin: 2
            text: Texts.label("build.boots")
            font: Theme.subheadlineFont
            color: Theme.textTertiary
        }
        DescribedEntry {
            visible: column.boots !== null
            Layout.fillWidth: true
            item: column.boots
            panel: column.panel
        }
        PlainText {
            visible: column.starterCount > 0
            Layout.topMargin: 2
            text: Texts.label("build.starter")
            font: Theme.subheadlineFont
            color: Theme.textTertiary
        }
        Repeater {
            model: column.build?.starter ?? null
            DescribedEntry { required property var model; Layout.fillWidth: true; item: model; panel: column.panel }
        }
    }
    AugmentsCard {
        visible: column.augments !== null && column.augments.rows.count > 0
        Layout.fillWidth: true
        plain: false
        entries: true
        augments: column.augments
        panel: column.panel
    }
    TipsBlock {
        Layout.fillWidth: true
        plain: false
        tips: column.page.tips ?? null
        compact: false
        panel: column.panel
    }
    CombosBlock {
        Layout.fillWidth: true
        plain: false
        combos: column.page.combos ?? null
        panel: column.panel
    }
    ApplyBar {
        visible: column.apply !== null && !(column.panel && column.panel.narrow)
        Layout.fillWidth: true
        full: false
        apply: column.apply
        panel: column.panel
        problem: column.problem
    }
}
