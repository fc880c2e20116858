pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One entry of the match list: the game's row with its recording's play button, actions and
// clips, and in the narrow layout the opened game under its row.
ColumnLayout {
    id: entry
    required property var model
    required property int index
    property bool wide: false
    // The opened game, when there is one.
    property var open: null
    property var host: null
    signal run(string name, var fields)
    signal refused(string reason)
    readonly property var recording: model.recording
    spacing: 4
    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        MatchRow {
            objectName: "matchRow_" + entry.model.game
            Layout.fillWidth: true
            row: entry.model
            compact: entry.wide
            onClicked: entry.run("openMatch", { game: entry.model.game })
        }
        SecondaryButton {
            objectName: "playRecording"
            visible: entry.recording !== null && !!entry.recording.play
            text: entry.recording && entry.recording.play ? entry.recording.play : ""
            onClicked: entry.run("play", { game: entry.model.game })
        }
        RecordingActions {
            visible: entry.recording !== null && entry.recording.actions !== null
            actions: entry.recording && entry.recording.actions ? entry.recording.actions : ({})
            recording: entry.recording ? entry.recording.id : ""
            host: entry.host
        }
    }
    ClipStrip {
        visible: entry.recording !== null && entry.recording.clips.count > 0
        clips: entry.recording ? entry.recording.clips : null
        Layout.fillWidth: true
        onPlay: (clip) => entry.run("play", { clip: clip })
    }
    MatchDetailView {
        objectName: "inlineDetail"
        visible: !entry.wide && entry.model.open && entry.open !== null && entry.open.game === entry.model.game
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.bottomMargin: 10
        game: visible ? entry.open : ({})
        host: entry.host
        onRefused: (reason) => entry.refused(reason)
    }
}
