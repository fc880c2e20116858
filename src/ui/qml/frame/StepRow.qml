pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The five panel steps: connector, dot and title each; the phase step carries its clock. The
// full row shows every title and the connectors, the compact row only the current title.
// `gap` is the bar's spacing: the connectors and the steps are laid out as the bar's own items.
RowLayout {
    id: row
    property var shell: ({})
    property bool compact: false
    property real gap: 8
    property bool ringForPick: false // that ring stands for the player's pick, not only ARAM's
    property bool ringShown: true    // the page draws the ring the shell names
    property bool animate: false    // the steps glide to their new places, on the page motion
    property int duration: Theme.motion("page", Theme.reduced)
    signal stepChosen(string step)

    readonly property list<string> order: ["lobby", "draft", "build", "game", "summary"]
    readonly property int phaseIndex: row.shell.clientStep ? row.order.indexOf(row.shell.clientStep) : -1
    readonly property bool hasDeadline: (row.shell.deadline ?? null) !== null
    readonly property bool queued: (row.shell.queued ?? null) !== null
    // The page's ring replaces the countdown; for ARAM without a pick only in the full row.
    // Where the page draws no ring the countdown stays here.
    readonly property bool counting: row.hasDeadline
                                     && !(row.shell.ring && row.ringShown && (row.ringForPick || !row.compact))

    spacing: gap

    Repeater {
        model: row.shell.steps ?? null
        delegate: RowLayout {
            id: stepItem
            required property int index
            required property string key
            required property string title
            readonly property bool current: row.shell.step === stepItem.key
            readonly property bool done: row.phaseIndex >= 0 && stepItem.index < row.phaseIndex
            readonly property bool available: row.shell.open.indexOf(stepItem.key) >= 0
            readonly property bool isPhaseStep: stepItem.index === row.phaseIndex
            spacing: row.gap
            Behavior on x {
                enabled: row.animate
                NumberAnimation { duration: row.duration; easing: Theme.pageEasing(Theme.reduced) }
            }

            Rectangle {
                objectName: "stepConnector"
                visible: !row.compact && stepItem.index > 0
                implicitWidth: 16
                implicitHeight: 1
                Accessible.ignored: true
                color: row.phaseIndex >= 0 && stepItem.index <= row.phaseIndex
                       ? Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.5) : Theme.line
            }
            RowLayout {
                spacing: 8
                AbstractButton {
                    objectName: "step." + stepItem.key
                    enabled: stepItem.available
                    Accessible.name: stepItem.title
                    Accessible.selected: stepItem.current
                    onClicked: row.stepChosen(stepItem.key)
                    contentItem: RowLayout {
                        spacing: 8
                        opacity: stepItem.current || stepItem.available ? 1 : 0.6
                        StepDot {
                            objectName: "stepDot"
                            Layout.preferredWidth: 20
                            Layout.preferredHeight: 20
                            number: stepItem.index + 1
                            lit: stepItem.current
                            done: stepItem.done
                        }
                        PlainText {
                            objectName: "stepTitle"
                            visible: !row.compact || stepItem.current
                            text: stepItem.title
                            font.family: Theme.family
                            font.pixelSize: 13
                            font.weight: stepItem.current ? Font.DemiBold : Font.Normal
                            maximumLineCount: 1
                            color: stepItem.current || stepItem.isPhaseStep ? Theme.text
                                   : (stepItem.available ? Theme.textSecondary : Theme.textFaint)
                        }
                    }
                }
                // The countdown to the phase's deadline, else the time in the queue; left out
                // where the draft page's ring stands for it.
                SessionClock {
                    objectName: "stepClock"
                    id: stepClock
                    visible: stepItem.isPhaseStep && (row.counting || row.queued)
                    counting: row.counting
                }
            }
        }
    }
}
