pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The pick's build in the draft: the header with the champion, its caption and the link to
// the full build step; then the build rows (runes, spells and orders, items, the skill grid
// while there is room) with the apply bar, or the line of what the build waits for.
ColumnLayout {
    id: area
    objectName: "draftBuildArea"
    property var draft: ({})
    property int level: 0
    property bool stacked: false
    property var panel: null
    readonly property var build: draft.build ?? null
    readonly property bool hasBuild: build !== null
    readonly property var apply: draft.apply ?? null
    readonly property var pending: draft.pending ?? null

    spacing: 12

    RowLayout {
        objectName: "buildAreaHeader"
        Layout.fillWidth: true
        spacing: 10
        Icon {
            visible: area.hasBuild
            size: 48
            source: area.hasBuild ? area.build.icon || "" : ""
        }
        ColumnLayout {
            visible: area.hasBuild
            spacing: 2
            Layout.fillWidth: true
            PlainText {
                objectName: "buildChampion"
                text: area.hasBuild ? area.build.champion : ""
                font.family: Theme.family
                font.pixelSize: 20
                font.weight: Font.Bold
            }
            PlainText {
                objectName: "buildCaption"
                visible: text.length > 0
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: area.hasBuild ? area.build.caption.join(" \u00b7 ") : ""
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }
        Item { visible: !area.hasBuild; Layout.fillWidth: true }
        SecondaryButton {
            objectName: "fullBuild"
            text: Texts.label("build.full")
            Accessible.name: text.replace(/ \u203a/g, "")
            onClicked: if (area.panel) area.panel.run("step", { step: "build" })
        }
    }
    BuildPreview {
        objectName: "draftBuildRows"
        visible: area.hasBuild
        Layout.fillWidth: true
        build: area.build
        starter: area.level <= 1
    }
    SkillOrderGrid {
        visible: area.hasBuild && area.level < 3 && levels.length > 0
        levels: area.hasBuild ? area.build.levels : []
        cell: 22
        title: Texts.label("build.skillOrder")
    }
    ApplyBar {
        visible: area.apply !== null
        Layout.fillWidth: true
        apply: area.apply
        panel: area.panel
    }
    PlainText {
        objectName: "buildPending"
        visible: !area.hasBuild && text.length > 0
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: area.pending ? area.pending.text : ""
        font: Theme.bodyFont
        color: area.pending ? Theme.tint(area.pending.tint) : Theme.textSecondary
    }
}
