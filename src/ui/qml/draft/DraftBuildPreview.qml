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

    // Two positioners, the keystone, spells and skill start at the leading edge and the core
    // items at the trailing one, at least 2 apart: their repeaters stand in no layout, so a
    // first layout pass that has not run yet leaves nothing out of place.
    Item {
        id: icons
        objectName: "buildPreviewIcons"
        Layout.fillWidth: true
        implicitWidth: lead.implicitWidth + 2 + core.implicitWidth
        implicitHeight: Math.max(lead.implicitHeight, core.implicitHeight)
        Row {
            id: lead
            anchors.verticalCenter: parent.verticalCenter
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
                ItemIcon { required property var model; y: (lead.height - height) / 2; size: 24; square: true; item: model }
            }
            // The skill start, 4 further in.
            Item {
                visible: preview.skillStart.length > 0
                y: (lead.height - height) / 2
                implicitWidth: 4 + start.implicitWidth
                implicitHeight: start.implicitHeight
                width: implicitWidth
                height: implicitHeight
                SkillOrderText {
                    id: start
                    x: 4
                    label: Texts.label("build.start")
                    keys: preview.skillStart
                    color: Theme.lavender
                    labelFont: Theme.subheadlineFont
                }
            }
        }
        Row {
            id: core
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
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
    }
    ApplyBar {
        Layout.fillWidth: true
        full: false
        apply: preview.apply
        panel: preview.panel
    }
}
