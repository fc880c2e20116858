pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The player at the lobby header's end (a profile chip record): name, rank, today's record with
// its numbers brighter (rolling to new counts), the current challenge and the break hint with
// "Hide for today".
ColumnLayout {
    id: card
    property var profile: null
    property string challenge
    property string hideBreaks
    property var panel: null
    readonly property list<string> breaks: profile?.breaks ?? []
    readonly property list<string> todayRuns: (profile?.today ?? "").split(/([0-9]+)/).filter((run) => run.length > 0)

    spacing: 2

    PlainText {
        objectName: "playerName"
        text: card.profile?.name ?? ""
        font.family: Theme.family
        font.pixelSize: Theme.calloutFont.pixelSize
        font.weight: Font.Bold
    }
    PlainText {
        text: card.profile?.rank ?? ""
        font: Theme.subheadlineFont
        color: Theme.textSecondary
    }
    Row {
        objectName: "today"
        visible: card.todayRuns.length > 0
        Accessible.role: Accessible.StaticText
        Accessible.name: card.profile?.today ?? ""
        // By place, so a run keeps its piece when its count changes.
        Repeater {
            model: card.todayRuns.length
            RollingText {
                required property int index
                readonly property string run: card.todayRuns[index] || ""
                objectName: "todayRun." + index
                text: run
                font: Theme.subheadlineFont
                color: /^[0-9]+$/.test(run) ? Theme.text : Theme.textSecondary
            }
        }
    }
    PlainText {
        objectName: "challenge"
        visible: text.length > 0
        text: card.challenge
        font: Theme.subheadlineFont
        color: Theme.textSecondary
    }
    Repeater {
        model: card.breaks
        PlainText {
            required property string modelData
            Layout.maximumWidth: 300
            wrapMode: Text.Wrap
            text: modelData
            font: Theme.subheadlineFont
            color: Theme.textSecondary
        }
    }
    PlainText {
        objectName: "hideBreaks"
        visible: card.breaks.length > 0 && card.hideBreaks.length > 0
        text: card.hideBreaks
        font: Theme.subheadlineFont
        color: Theme.lavender
        Accessible.role: Accessible.Link
        Accessible.name: text
        Accessible.onPressAction: if (card.panel) card.panel.run("breakHide")
        TapHandler { onTapped: if (card.panel) card.panel.run("breakHide") }
    }
}
