pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The head of the match list: the full-folder notice, the hint, the recordings of no listed
// game, the filter bar, and the trend tiles with the champion chips.
ColumnLayout {
    id: header
    property var matches: ({})
    property var host: null
    signal run(string name, var fields)
    spacing: 8
    RecordingsFull {
        visible: !!header.matches.full
        Layout.fillWidth: true
        Layout.bottomMargin: 6
        full: header.matches.full || ({})
        onRun: (name, fields) => header.run(name, fields)
    }
    PlainText {
        objectName: "matchesHint"
        text: header.matches.hint || ""
        font: Theme.calloutFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Layout.bottomMargin: 6
    }
    LooseRecordings {
        visible: !!header.matches.loose
        Layout.fillWidth: true
        loose: header.matches.loose || null
        host: header.host
        onPlay: (fields) => header.run("play", fields)
    }
    MatchFilterBar {
        objectName: "filterBar"
        Layout.fillWidth: true
        filters: header.matches.filters || ({})
        onRun: (name, fields) => header.run(name, fields)
    }
    MatchesSummary {
        objectName: "matchesSummary"
        Layout.fillWidth: true
        Layout.bottomMargin: 6
        matches: header.matches
        onRun: (name, fields) => header.run(name, fields)
    }
}
