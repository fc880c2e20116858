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
        id: trashButton
        objectName: "recTrash"
        visible: !root.actions.working
        symbol: "trash"
        label: root.actions.trash || ""
        onClicked: ask.openFor("recordTrash", root.actions.trashAsk, trashButton)
    }
    SymbolButton {
        id: moveButton
        objectName: "recMove"
        visible: !root.actions.working && !!root.actions.move
        symbol: "archivebox"
        label: root.actions.move || ""
        onClicked: {
            if (root.actions.moveAsk) ask.openFor("recordMove", root.actions.moveAsk, moveButton)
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
        // The centre of the asking button, in the row's coordinates: the arrow points at it.
        property real pointAt: 0
        function openFor(name, q, button) {
            command = name
            question = q || ({})
            pointAt = button.x + button.width / 2
            open()
        }
        // Wider where it offers the choice of the clips.
        readonly property bool clipChoice: !!ask.question.videoOnly
        preferredWidth: clipChoice ? 360 : 260
        // Below the button, the arrow's point 2 under it; above it where the window has no room
        // below (the popover flips).
        readonly property bool below: {
            const w = root.Window.window
            if (!w || !ask.visible) return true
            const bottom = root.mapToItem(null, 0, root.height).y
            return bottom + 9 + ask.height <= w.height - ask.margins || bottom - root.height - 9 - ask.height < ask.margins
        }
        y: below ? root.height + 9 : -height - 9
        padding: 16
        modal: false
        // Escape is the question's Cancel.
        focus: true
        background: Rectangle {
            radius: 12
            color: Theme.popover
            border.color: Theme.line
            // The arrow: a turned square on the edge facing the asking button, its inner half
            // covered by the ground so that only the point shows, edged like the card.
            Rectangle {
                objectName: "askArrow"
                x: Math.max(14, Math.min(parent.width - 14, ask.pointAt - ask.x)) - width / 2
                y: ask.below ? -height / 2 : parent.height - height / 2
                width: 10
                height: 10
                rotation: 45
                color: Theme.popover
                border.color: Theme.line
            }
            Rectangle {
                x: Math.max(14, Math.min(parent.width - 14, ask.pointAt - ask.x)) - width / 2
                y: ask.below ? 1 : parent.height - 1 - height
                width: 14
                height: 7
                color: Theme.popover
            }
        }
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
