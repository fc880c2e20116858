pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One entry of the match list: the game's row with its recording's play button (the play
// symbol on a card, also the row's context menu), actions and clips, and in the narrow layout
// the opened game under its row.
ColumnLayout {
    id: entry
    // Null while the row goes away.
    required property var model
    required property int index
    readonly property var row: model ?? ({})
    property bool wide: false
    // The opened game, when there is one.
    property var open: null
    property var host: null
    signal run(string name, var fields)
    signal refused(string reason)
    readonly property var recording: row.recording ?? null
    spacing: 4
    readonly property bool playShown: recording !== null && !!recording.play
    readonly property bool actionsShown: recording !== null && recording.actions !== null
    // The row group: the row, then the recording's play button and actions, centred on it;
    // under it, at the trailing edge, when beside it the row would be narrower than its least.
    readonly property bool controlsBeside: !controls.visible
        || entry.width - controls.implicitWidth - 8 >= matchRow.leastWidth
    GridLayout {
        objectName: "rowGroup"
        Layout.fillWidth: true
        columns: entry.controlsBeside ? 2 : 1
        columnSpacing: 8
        rowSpacing: 4
        MatchRow {
            id: matchRow
            objectName: "matchRow_" + entry.row.game
            Layout.fillWidth: true
            row: entry.row
            compact: entry.wide
            onClicked: entry.run("openMatch", { game: entry.row.game })
            // The context menu: playing the recording, while there is a video.
            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: if (entry.playShown) rowMenu.popup()
            }
            PopoverMenu {
                id: rowMenu
                objectName: "rowMenu"
                PlainMenuItem {
                    objectName: "rowMenuPlay"
                    text: entry.recording && entry.recording.play ? entry.recording.play : ""
                    onTriggered: entry.run("play", { game: entry.row.game })
                }
            }
        }
        RowLayout {
            id: controls
            objectName: "rowControls"
            visible: entry.playShown || entry.actionsShown
            spacing: 8
            Layout.alignment: entry.controlsBeside ? Qt.AlignVCenter : Qt.AlignRight
            // The play symbol on a panel card, the whole card clickable.
            Item {
                id: play
                objectName: "playRecording"
                readonly property string label: entry.recording && entry.recording.play ? entry.recording.play : ""
                visible: entry.playShown
                implicitWidth: 52
                implicitHeight: 60
                Accessible.role: Accessible.Button
                Accessible.name: play.label
                Accessible.onPressAction: entry.run("play", { game: entry.row.game })
                Panel { objectName: "playGround"; anchors.fill: parent; cornerRadius: 8 }
                PlainText {
                    anchors.centerIn: parent
                    text: Icons.glyph("play.fill")
                    font.family: Icons.family
                    font.pixelSize: 20
                    color: Theme.accent
                }
                HoverHandler { id: playHover; cursorShape: Qt.PointingHandCursor }
                TapHandler { onTapped: entry.run("play", { game: entry.row.game }) }
                HelpTip { shown: playHover.hovered; text: play.label }
            }
            RecordingActions {
                visible: entry.actionsShown
                actions: entry.recording && entry.recording.actions ? entry.recording.actions : ({})
                recording: entry.recording ? entry.recording.id : ""
                host: entry.host
            }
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
        visible: !entry.wide && !!entry.row.open && entry.open !== null && entry.open.game === entry.row.game
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.bottomMargin: 10
        game: visible ? entry.open : ({})
        host: entry.host
        onRefused: (reason) => entry.refused(reason)
    }
}
