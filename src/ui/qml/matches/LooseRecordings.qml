pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The recordings of no listed game (a loose record): one card per recording whose label (the
// play symbol, its champion, when, length and moments) plays it as a whole (its first clip
// when the video is gone, nothing without either), with its actions at the trailing edge and
// its clips below.
Card {
    id: card
    objectName: "looseRecordings"
    plain: true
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
                Card {
                    objectName: "looseCard"
                    cornerRadius: 8
                    horizontalPadding: 12
                    verticalPadding: 8
                    Layout.fillWidth: true
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        RowLayout {
                            id: label
                            objectName: "looseLabel"
                            // What a click plays: the video, else the first clip, else nothing.
                            readonly property var fields: loose.recording.play ? { recording: loose.recording.id }
                                                        : (loose.recording.clips?.count ?? 0) > 0 ? { clip: loose.recording.clips.get(0).id }
                                                        : null
                            spacing: 14
                            Layout.fillWidth: true
                            Accessible.role: Accessible.Button
                            Accessible.name: GameTexts.joined([loose.when, loose.duration, loose.moments])
                            Accessible.onPressAction: if (label.fields) card.play(label.fields)
                            PlainText {
                                objectName: "loosePlay"
                                text: Icons.glyph("play.fill")
                                font.family: Icons.family
                                font.pixelSize: 18
                                color: Theme.accent
                            }
                            Icon { visible: loose.champion !== null; size: 28; round: true; source: loose.champion && loose.champion.icon ? loose.champion.icon : "" }
                            PlainText { objectName: "looseWhen"; text: loose.when; font: Theme.calloutFont }
                            PlainText { objectName: "looseDuration"; text: loose.duration; font: Theme.calloutFont; color: Theme.textSecondary }
                            PlainText { objectName: "looseText"; text: loose.moments; font: Theme.captionFont; color: Theme.textSecondary; Layout.fillWidth: true; elide: Text.ElideRight }
                            HoverHandler { cursorShape: label.fields ? Qt.PointingHandCursor : Qt.ArrowCursor }
                            TapHandler { onTapped: if (label.fields) card.play(label.fields) }
                        }
                        RecordingActions {
                            visible: loose.recording.actions !== null
                            actions: loose.recording.actions || ({})
                            recording: loose.recording.id
                            host: card.host
                        }
                    }
                }
                ClipStrip { visible: (loose.recording.clips?.count ?? 0) > 0; clips: loose.recording.clips; Layout.fillWidth: true; onPlay: (clip) => card.play({ clip: clip }) }
            }
        }
    }
}
