pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The summary step (a summary record): the ended game once the client's history holds it,
// else the waiting line; the buttons to the game among the matches and back to the lobby;
// the link to the coach's new overview when one was just made; 20 in from every edge (the
// panel's column gives 16 of them).
Item {
    id: step
    objectName: "summaryStep"
    property var summary: ({})
    property var panel: null
    readonly property var open: summary.open || null
    readonly property real inset: 4

    implicitWidth: blocks.implicitWidth + 2 * inset
    implicitHeight: blocks.implicitHeight + 2 * inset

    function run(name) { if (step.panel) step.panel.run(name) }

    ColumnLayout {
        id: blocks
        x: step.inset
        y: step.inset
        width: step.width - 2 * step.inset
        spacing: 16

        MatchDetailView {
            objectName: "summaryGame"
            visible: !!step.open
            Layout.fillWidth: true
            game: step.open || ({})
            host: step.panel ? step.panel.host : null
        }

        RowLayout {
            objectName: "summaryLoading"
            visible: !step.open
            Layout.margins: 16
            spacing: 8
            WaitIndicator {
                running: parent.visible
            }
            PlainText {
                text: step.summary.pending ? step.summary.pending.text : ""
                font: Theme.bodyFont
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
        }

        RowLayout {
            objectName: "summaryButtons"
            spacing: 12
            PrimaryButton {
                objectName: "summaryDetails"
                text: step.summary.details || ""
                onClicked: step.run("summaryDetails")
            }
            SecondaryButton {
                objectName: "summaryLobby"
                text: step.summary.lobby || ""
                onClicked: step.run("backToLobby")
            }
        }

        PlainText {
            id: coachLink
            objectName: "summaryCoachNew"
            visible: text.length > 0
            text: step.summary.coachNew || ""
            font: Theme.bodyFont
            color: Theme.lavender
            Accessible.role: Accessible.Link
            Accessible.name: text
            Accessible.onPressAction: step.run("openCoachNew")
            HoverHandler { cursorShape: Qt.PointingHandCursor }
            TapHandler { onTapped: step.run("openCoachNew") }
        }
    }
}
