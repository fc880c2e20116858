import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The player's stored games (a matches record): the full-folder notice, the hint, the
// recordings of no listed game, the filter bar, the trend tiles and champion chips, the rows
// (keyed by game id) with their recordings, and the opened game: inline under its row in the
// narrow layout, in a pane beside a 520-wide list in the wide one. Every choice goes to the
// shell's commands through `host`.
Item {
    id: page
    objectName: "matchesPage"
    property var matches: ({})
    property var host: null
    property bool wide: ProfileLayout.wide(width)

    readonly property var filters: matches.filters || ({})
    readonly property var open: matches.open || null

    signal refused(string reason)

    function run(name, fields) {
        const reason = host ? host.command(name, fields || {}) : "not offered"
        if (reason.length > 0) page.refused(reason)
        return reason
    }

    ListView {
        id: list
        objectName: "matchList"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: page.wide ? 520 : Math.min(page.width, 1240)
        clip: true
        spacing: page.wide ? 2 : 8
        boundsBehavior: Flickable.StopAtBounds
        model: page.matches.rows || null
        reuseItems: false
        ScrollBar.vertical: ScrollBar {}
        // A header that grows or shrinks (the filter bar rewraps, a notice comes) keeps a list
        // that was at its top there.
        property bool atTop: true
        onMovementEnded: atTop = contentY <= originY + 1
        header: Header {
            width: list.width
            onHeightChanged: if (list.atTop) Qt.callLater(list.positionViewAtBeginning)
        }
        footer: Item {
            width: list.width
            implicitHeight: more.visible ? more.implicitHeight + 16 : 8
            SecondaryButton {
                id: more
                objectName: "moreMatches"
                y: 8
                visible: !!page.matches.more
                text: page.matches.more || ""
                onClicked: page.run("moreMatches")
            }
        }
        delegate: ColumnLayout {
            id: entry
            required property var model
            required property int index
            width: list.width - (page.wide ? 0 : 12)
            spacing: 4
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                MatchRow {
                    objectName: "matchRow_" + entry.model.game
                    Layout.fillWidth: true
                    row: entry.model
                    compact: page.wide
                    onClicked: page.run("openMatch", { game: entry.model.game })
                }
                SecondaryButton {
                    objectName: "playRecording"
                    visible: !!entry.model.recording && !!entry.model.recording.play
                    text: entry.model.recording && entry.model.recording.play ? entry.model.recording.play : ""
                    onClicked: page.run("play", { game: entry.model.game })
                }
                RecordingActions {
                    visible: !!entry.model.recording && !!entry.model.recording.actions
                    actions: entry.model.recording && entry.model.recording.actions ? entry.model.recording.actions : ({})
                    recording: entry.model.recording ? entry.model.recording.id : ""
                    host: page.host
                }
            }
            ClipStrip {
                visible: !!entry.model.recording && entry.model.recording.clips.count > 0
                clips: entry.model.recording ? entry.model.recording.clips : null
                Layout.fillWidth: true
            }
            MatchDetailView {
                objectName: "inlineDetail"
                visible: !page.wide && entry.model.open && !!page.open && page.open.game === entry.model.game
                Layout.fillWidth: true
                Layout.topMargin: 10
                Layout.bottomMargin: 10
                game: visible ? page.open : ({})
                host: page.host
                onRefused: (reason) => page.refused(reason)
            }
        }
    }

    // The wide layout's pane: the open game, or the pick line.
    Flickable {
        id: pane
        objectName: "detailPane"
        visible: page.wide
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.max(0, page.width - 520 - 16)
        contentHeight: paneDetail.visible ? paneDetail.implicitHeight : pick.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        MatchDetailView {
            id: paneDetail
            objectName: "paneDetail"
            width: pane.width
            visible: !!page.open && page.rowShown(page.open.game)
            game: visible ? page.open : ({})
            host: page.host
            onRefused: (reason) => page.refused(reason)
        }
        PlainText {
            id: pick
            objectName: "matchesPick"
            visible: !paneDetail.visible
            x: 16
            y: 16
            text: page.matches.pick || ""
            font.pixelSize: 13
            color: Theme.textSecondary
        }
    }

    // Whether the game's row is listed (the filters may hide the open game).
    function rowShown(game) {
        const rows = page.matches.rows
        return !!rows && rows.indexOf(String(game)) >= 0
    }

    component ClipStrip: Flow {
        property var clips: null
        spacing: 6
        Repeater {
            model: parent.clips
            ChipButton {
                required property var model
                objectName: "clipChip"
                text: model.text
                onClicked: page.run("play", { clip: model.id })
            }
        }
    }

    component Header: ColumnLayout {
        spacing: 8
        RecordingsFull {
            visible: !!page.matches.full
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            full: page.matches.full || ({})
            onRun: (name, fields) => page.run(name, fields)
        }
        PlainText {
            objectName: "matchesHint"
            text: page.matches.hint || ""
            font.pixelSize: 13
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.bottomMargin: 6
        }
        LooseRecordings {
            visible: !!page.matches.loose
            Layout.fillWidth: true
        }
        MatchFilterBar {
            objectName: "filterBar"
            Layout.fillWidth: true
            filters: page.filters
            onRun: (name, fields) => page.run(name, fields)
        }
        MatchesSummary {
            objectName: "matchesSummary"
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            matches: page.matches
            onRun: (name, fields) => page.run(name, fields)
        }
    }

    component LooseRecordings: Card {
        objectName: "looseRecordings"
        spacing: 8
        PlainText { objectName: "looseTitle"; text: page.matches.loose ? page.matches.loose.title : ""; font: Theme.headlineFont }
        // Rows come and go with the host's updates: a positioner, not the card's layout, holds them.
        Column {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: page.matches.loose ? page.matches.loose.rows : null
                ColumnLayout {
                    id: loose
                    required property var model
                    objectName: "looseRow_" + loose.model.recording.id
                    width: parent ? parent.width : 0
                    spacing: 4
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 10
                        Icon { visible: !!loose.model.champion; size: 28; round: true; source: loose.model.champion && loose.model.champion.icon ? loose.model.champion.icon : "" }
                        PlainText { objectName: "looseText"; text: [loose.model.when, loose.model.duration, loose.model.moments].filter((t) => t.length > 0).join(" · "); color: Theme.textSecondary; Layout.fillWidth: true; elide: Text.ElideRight }
                        SecondaryButton {
                            objectName: "loosePlay"
                            visible: !!loose.model.recording.play
                            text: loose.model.recording.play || ""
                            onClicked: page.run("play", { recording: loose.model.recording.id })
                        }
                        RecordingActions {
                            visible: !!loose.model.recording.actions
                            actions: loose.model.recording.actions || ({})
                            recording: loose.model.recording.id
                            host: page.host
                        }
                    }
                    ClipStrip { clips: loose.model.recording.clips; Layout.fillWidth: true }
                }
            }
        }
    }
}
