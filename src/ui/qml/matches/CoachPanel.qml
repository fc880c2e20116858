pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The AI review of one game (a coach record) with the replay control: the button that runs
// the review, its working and failure lines, and the review with the moments whose time chips
// play the recording from that moment.
Card {
    flat: true
    id: root
    property var coach: ({})
    property var replay: null
    property bool playable: false
    signal analyse()
    signal replayAction(string action)
    signal playAt(real seconds)

    readonly property var review: coach.review || null
    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        PrimaryButton {
            objectName: "coachAnalyse"
            text: root.coach.button || ""
            enabled: !!root.coach.enabled && !root.coach.working
            opacity: enabled ? 1 : 0.5
            onClicked: root.analyse()
        }
        WaitIndicator { visible: !!root.coach.working; running: visible }
        PlainText {
            visible: text.length > 0
            text: root.coach.line || ""
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        ReplayControl {
            visible: !!root.replay
            replay: root.replay || ({})
            onRun: (action) => root.replayAction(action)
        }
    }
    PlainText {
        objectName: "coachFailure"
        visible: text.length > 0
        text: root.coach.failure || ""
        color: Theme.red
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    ColumnLayout {
        visible: !!root.review
        Layout.fillWidth: true
        spacing: 10
        PlainText {
            text: root.review ? root.review.verdict : ""
            font: Theme.headingFont
            color: root.review && root.review.win ? Theme.green : Theme.text
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        PlainText { text: root.review ? root.review.momentsTitle : ""; font: Theme.labelFont; color: Theme.textSecondary }
        Repeater {
            model: root.review ? root.review.moments : null
            RowLayout {
                id: moment
                required property var model
                Layout.fillWidth: true
                spacing: 10
                ChipButton {
                    objectName: "momentChip"
                    text: moment.model.time
                    enabled: root.playable && GameTexts.seconds(moment.model.at) !== null
                    on: enabled
                    onClicked: root.playAt(GameTexts.seconds(moment.model.at))
                }
                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true
                    PlainText { text: moment.model.what; wrapMode: Text.Wrap; Layout.fillWidth: true }
                    PlainText { text: moment.model.better; color: Theme.green; wrapMode: Text.Wrap; Layout.fillWidth: true }
                }
            }
        }
        Repeater {
            model: root.review ? [[root.review.missedTitle, root.review.missed], [root.review.nextTitle, root.review.next]] : []
            ColumnLayout {
                id: group
                required property var modelData
                visible: group.modelData[1] && group.modelData[1].length > 0
                spacing: 4
                Layout.fillWidth: true
                PlainText { text: group.modelData[0] || ""; font: Theme.labelFont; color: Theme.textSecondary }
                Repeater {
                    model: group.modelData[1] || []
                    PlainText { required property var modelData; text: "• " + modelData; wrapMode: Text.Wrap; Layout.fillWidth: true }
                }
            }
        }
        PlainText {
            text: root.review ? GameTexts.joined([root.review.footer, root.review.usage]) : ""
            font: Theme.captionFont
            color: Theme.textTertiary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
