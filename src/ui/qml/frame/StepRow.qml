import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin
import "../pieces"

// The five panel steps: connector, dot and title each; the phase step carries its clock.
RowLayout {
    id: row
    property var shell: ({})
    property bool compact: false
    signal stepChosen(string step)

    readonly property var order: ["lobby", "draft", "build", "game", "summary"]
    readonly property int phaseIndex: shell.clientStep ? order.indexOf(shell.clientStep) : -1

    spacing: 0

    Repeater {
        model: row.shell.steps || null
        delegate: RowLayout {
            id: stepItem
            required property int index
            required property string key
            required property string title
            readonly property bool current: row.shell.step === key
            readonly property bool done: row.phaseIndex >= 0 && index < row.phaseIndex
            readonly property bool available: (row.shell.open || []).indexOf(key) >= 0
            readonly property bool isPhaseStep: index === row.phaseIndex
            spacing: 8

            Rectangle {
                visible: !row.compact && stepItem.index > 0
                Layout.leftMargin: 8
                implicitWidth: 16
                implicitHeight: 1
                color: row.phaseIndex >= 0 && stepItem.index <= row.phaseIndex
                       ? Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.5) : Theme.line
            }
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
                    Text {
                        visible: !row.compact || stepItem.current
                        text: stepItem.title
                        font.family: Theme.family
                        font.pixelSize: 13
                        font.weight: stepItem.current ? Font.DemiBold : Font.Normal
                        color: stepItem.current || stepItem.isPhaseStep ? Theme.text
                               : (stepItem.available ? Theme.textSecondary : Theme.textFaint)
                    }
                }
            }
            // The countdown to the phase's deadline, else the time in the queue.
            Text {
                objectName: "stepClock"
                readonly property bool counting: row.shell.deadline !== null && row.shell.deadline !== undefined && !row.shell.ring
                visible: stepItem.isPhaseStep && (counting || row.shell.queued !== null && row.shell.queued !== undefined)
                text: counting ? Clocks.deadlineText : Clocks.queueText
                font: Theme.clockFont
                color: Theme.textSecondary
            }
        }
    }
}
