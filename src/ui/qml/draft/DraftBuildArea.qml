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
    readonly property var build: draft.build || null

    spacing: 12

    RowLayout {
        objectName: "buildAreaHeader"
        Layout.fillWidth: true
        spacing: 10
        Icon {
            visible: !!area.build
            size: 48
            source: area.build && area.build.icon ? area.build.icon : ""
        }
        ColumnLayout {
            visible: !!area.build
            spacing: 2
            Layout.fillWidth: true
            PlainText {
                objectName: "buildChampion"
                text: area.build ? area.build.champion : ""
                font.family: Theme.family
                font.pixelSize: 20
                font.weight: Font.Bold
            }
            PlainText {
                objectName: "buildCaption"
                visible: text.length > 0
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: area.build && area.build.caption ? area.build.caption.join(" \u00b7 ") : ""
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }
        Item { visible: !area.build; Layout.fillWidth: true }
        SecondaryButton {
            objectName: "fullBuild"
            text: Texts.label("build.full")
            Accessible.name: text.replace(/ \u203a/g, "")
            onClicked: if (area.panel) area.panel.run("step", { step: "build" })
        }
    }
    BuildPreview {
        objectName: "draftBuildRows"
        visible: !!area.build
        Layout.fillWidth: true
        build: area.build || ({})
        starter: area.level <= 1
    }
    SkillOrderGrid {
        visible: !!area.build && area.level < 3 && levels.length > 0
        levels: area.build && area.build.levels ? area.build.levels : []
        cell: 22
        title: Texts.label("build.skillOrder")
    }
    ApplyBar {
        visible: !!area.draft.apply
        Layout.fillWidth: true
        apply: area.draft.apply || null
        panel: area.panel
    }
    PlainText {
        objectName: "buildPending"
        visible: !area.build && text.length > 0
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: area.draft.pending ? area.draft.pending.text : ""
        font: Theme.bodyFont
        color: area.draft.pending ? Theme.tint(area.draft.pending.tint) : Theme.textSecondary
    }
}
