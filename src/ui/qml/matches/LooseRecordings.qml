pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The recordings of no listed game (a loose record): one line per recording with its champion,
// when, length and moments, its play button, its actions and its clips.
Card {
    id: card
    objectName: "looseRecordings"
    property var loose: null
    property var host: null
    signal play(var fields)
    spacing: 8
    PlainText { objectName: "looseTitle"; text: card.loose ? card.loose.title : ""; font: Theme.headlineFont }
    // Rows come and go with the host's updates: a positioner, not the card's layout, holds them.
    Column {
        id: rows
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: card.loose ? card.loose.rows : null
            ColumnLayout {
                id: loose
                required property var recording
                required property var champion
                required property string when
                required property string duration
                required property string moments
                objectName: "looseRow_" + recording.id
                width: rows.width
                spacing: 4
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10
                    Icon { visible: loose.champion !== null; size: 28; round: true; source: loose.champion && loose.champion.icon ? loose.champion.icon : "" }
                    PlainText { objectName: "looseText"; text: GameTexts.joined([loose.when, loose.duration, loose.moments]); color: Theme.textSecondary; Layout.fillWidth: true; elide: Text.ElideRight }
                    SecondaryButton {
                        objectName: "loosePlay"
                        visible: !!loose.recording.play
                        text: loose.recording.play || ""
                        onClicked: card.play({ recording: loose.recording.id })
                    }
                    RecordingActions {
                        visible: loose.recording.actions !== null
                        actions: loose.recording.actions || ({})
                        recording: loose.recording.id
                        host: card.host
                    }
                }
                ClipStrip { clips: loose.recording.clips; Layout.fillWidth: true; onPlay: (clip) => card.play({ clip: clip }) }
            }
        }
    }
}
