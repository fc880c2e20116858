pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The pick's build in one row for the narrow draft column (a build record): the keystone in a
// lavender ring, the summoner spells, the start of the skill order, then the first three core
// items at the end; under it the compact apply bar (an apply record, in champion select only).
ColumnLayout {
    id: preview
    objectName: "draftBuildPreviewRows"
    property var build: null
    property var apply: null
    property var panel: null
    readonly property list<string> skillStart: build?.skillStart ?? []

    spacing: 12

    RowLayout {
        objectName: "buildPreviewIcons"
        Layout.fillWidth: true
        spacing: 6
        ItemIcon {
            round: true
            size: 36
            item: preview.build?.keystone ?? null
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 2
                border.color: Theme.lavender
            }
        }
        Repeater {
            model: preview.build?.spells ?? null
            ItemIcon { required property var model; size: 24; square: true; item: model }
        }
        SkillOrderText {
            visible: preview.skillStart.length > 0
            Layout.leftMargin: 4
            label: Texts.label("build.start")
            keys: preview.skillStart
            color: Theme.lavender
        }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 2 }
        Repeater {
            model: preview.build?.core ?? null
            ItemIcon {
                required property var model
                required property int index
                visible: index < 3
                size: 24
                square: true
                item: model
            }
        }
    }
    ApplyBar {
        Layout.fillWidth: true
        full: false
        apply: preview.apply
        panel: preview.panel
    }
}
