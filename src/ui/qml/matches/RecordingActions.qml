pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The buttons of a recording (an actions record): to the Trash and to the backup folder, as
// symbols with their names as tooltips, each asking first (the video alone or with its clips, when the question offers that); a progress
// line while the files move and the failure text. `recording` is the media id.
RowLayout {
    id: root
    property var actions: ({})
    property string recording
    property var host: null
    spacing: 8
    enabled: !!actions.enabled && !actions.working

    function run(name, clips) {
        const fields = { recording: root.recording }
        if (clips !== undefined) fields.clips = clips
        ask.close()
        if (root.host) root.host.command(name, fields)
    }

    WaitIndicator { visible: !!root.actions.working; running: visible }
    SymbolButton {
        objectName: "recTrash"
        visible: !root.actions.working
        symbol: "trash"
        label: root.actions.trash || ""
        onClicked: ask.openFor("recordTrash", root.actions.trashAsk)
    }
    SymbolButton {
        objectName: "recMove"
        visible: !root.actions.working && !!root.actions.move
        symbol: "archivebox"
        label: root.actions.move || ""
        onClicked: {
            if (root.actions.moveAsk) ask.openFor("recordMove", root.actions.moveAsk)
            else root.run("recordMove")  // no question: the whole recording, sent without a choice
        }
    }
    PlainText {
        objectName: "recFailure"
        visible: text.length > 0
        text: root.actions.failure || ""
        font: Theme.captionFont
        color: Theme.red
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        Layout.maximumWidth: 320
    }

    Popover {
        id: ask
        objectName: "recordingAsk"
        property string command
        property var question: ({})
        function openFor(name, q) { command = name; question = q || ({}); open() }
        // Wider where it offers the choice of the clips.
        readonly property bool clipChoice: !!ask.question.videoOnly
        preferredWidth: clipChoice ? 360 : 260
        y: -height - 6
        padding: 16
        modal: false
        // Escape is the question's Cancel.
        focus: true
        background: Rectangle { radius: 12; color: Theme.popover; border.color: Theme.line }
        contentItem: ColumnLayout {
            spacing: 10
            PlainText { objectName: "askText"; text: ask.question.text || ""; wrapMode: Text.Wrap; Layout.fillWidth: true }
            Flow {
                Layout.fillWidth: true
                spacing: 8
                SecondaryButton { objectName: "askCancel"; text: ask.question.cancel || ""; onClicked: ask.close() }
                // The confirming answers at the text's size, so the three answers share one line.
                PrimaryButton { objectName: "askYes"; visible: !!ask.question.yes; text: ask.question.yes || ""; font.pixelSize: 13; font.weight: Font.DemiBold; onClicked: root.run(ask.command) }
                SecondaryButton { objectName: "askVideoOnly"; visible: !!ask.question.videoOnly; text: ask.question.videoOnly || ""; onClicked: root.run(ask.command, false) }
                PrimaryButton { objectName: "askWithClips"; visible: !!ask.question.withClips; text: ask.question.withClips || ""; font.pixelSize: 13; font.weight: Font.DemiBold; onClicked: root.run(ask.command, true) }
            }
        }
    }
}
