pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build of the lobby's planned champion under its caption (champion · position · place on
// the list), or while it loads its pending line with a retry after a failure; nothing without
// a planned champion.
ColumnLayout {
    id: block
    property var build: null
    property var pending: null
    property var panel: null

    spacing: 6
    visible: !!build || !!pending

    PlainText {
        objectName: "buildCaption"
        visible: !!block.build
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: block.build ? [block.build.champion].concat(block.build.caption || []).filter((t) => !!t).join(" · ") : ""
        font.family: Theme.family
        font.pixelSize: Theme.subheadlineFont.pixelSize
        font.weight: Font.Bold
        color: Theme.textSecondary
    }
    BuildPreview {
        visible: !!block.build
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        build: block.build
    }
    RowLayout {
        visible: !block.build && !!block.pending
        spacing: 10
        PlainText {
            objectName: "buildPending"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: block.pending ? block.pending.text : ""
            font: Theme.subheadlineFont
            color: block.pending ? Theme.tint(block.pending.tint) : Theme.textSecondary
        }
        SecondaryButton {
            objectName: "buildRetry"
            visible: !!block.pending && block.pending.tint === "alert" && !block.pending.busy
            text: Texts.label("build.retry")
            onClicked: if (block.panel) block.panel.run("retry")
        }
    }
}
