pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build's cards side by side, top-aligned and of one height: the matchups (in champion
// select), then the runes and the skill order each in their own card when the widths give the
// runes a column, else both in one card taking the rest, then the items.
RowLayout {
    id: columns
    objectName: "buildColumns"
    // The build step (untyped: as a type it would need this one loaded first).
    required property var step
    readonly property var page: step.page
    readonly property var panel: step.panel
    readonly property var widths: step.widths
    readonly property bool separate: widths.runes > 0

    spacing: 14

    Card {
        spacing: 12
        implicitWidth: 32
        objectName: "matchupsCard"
        visible: columns.step.champSelectColumns
        Layout.alignment: Qt.AlignTop
        Layout.fillHeight: true
        // Held at its width: the shared runes card fits its page into what is left.
        Layout.fillWidth: false
        Layout.minimumWidth: columns.widths.matchups
        Layout.preferredWidth: columns.widths.matchups
        Layout.maximumWidth: columns.widths.matchups
        MatchupsColumn {
            Layout.fillWidth: true
            step: columns.step
        }
    }
    Card {
        spacing: 12
        implicitWidth: 32
        objectName: "runesCard"
        visible: columns.separate
        Layout.alignment: Qt.AlignTop
        Layout.fillHeight: true
        Layout.preferredWidth: columns.widths.runes
        Layout.maximumWidth: columns.widths.runes
        RunesBlock {
            Layout.fillWidth: true
            visible: columns.separate
            page: columns.page
            panel: columns.panel
            large: true
        }
    }
    Card {
        id: skillsCard
        spacing: 12
        implicitWidth: 32
        objectName: "skillsCard"
        visible: columns.separate
        Layout.alignment: Qt.AlignTop
        Layout.fillHeight: true
        Layout.minimumWidth: columns.widths.skills
        Layout.preferredWidth: columns.widths.skills
        Layout.maximumWidth: columns.step.champSelectColumns ? columns.widths.skills : Number.POSITIVE_INFINITY
        Layout.fillWidth: !columns.step.champSelectColumns
        SkillOrderBlock {
            Layout.fillWidth: true
            visible: columns.separate
            step: columns.step
            card: skillsCard
        }
    }
    Card {
        id: runesSkillsCard
        implicitWidth: 32
        objectName: "runesSkillsCard"
        visible: !columns.separate
        spacing: 20
        Layout.alignment: Qt.AlignTop
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        RunesBlock {
            id: sharedRunes
            Layout.fillWidth: true
            visible: !columns.separate
            page: columns.page
            panel: columns.panel
            large: false
        }
        SkillOrderBlock {
            Layout.fillWidth: true
            visible: !columns.separate
            step: columns.step
            card: runesSkillsCard
        }
    }
    Card {
        spacing: 12
        implicitWidth: 32
        objectName: "itemsCard"
        Layout.alignment: Qt.AlignTop
        Layout.fillHeight: true
        Layout.minimumWidth: columns.widths.items
        Layout.preferredWidth: columns.widths.items
        Layout.maximumWidth: columns.widths.items
        ItemLists {
            Layout.fillWidth: true
            step: columns.step
            ownCard: columns.separate
        }
    }
    // The rest of a wide row, only where it is one: a hidden spacer takes no spacing.
    Item {
        visible: columns.step.champSelectColumns && columns.separate
        Layout.fillWidth: true
        implicitWidth: 0
    }
}
