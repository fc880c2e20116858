pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The skill start order on one line, on the label's baseline: the label with a colon, then one
// cell per step with "›" between cells. The step to level now stands on an accent square,
// done steps are dimmed, planned and later ones lavender. `cells` is a list of {key, state}
// (a list model or an array; a repeated key may carry "#n" after it). Read out as one text:
// "Start: Q › W › E. Level up: W".
Row {
    id: line
    property var cells: null
    property string label: Texts.label("build.start")
    property font labelFont: Theme.headingFont
    property real size: 20
    // "Level up: %1", read out after the keys for the step to level now.
    property string levelUpFormat: Texts.label("skill.levelUp")
    readonly property var steps: line.stepsOf(line.cells)
    readonly property string spoken: line.spokenText()

    spacing: size / 3
    Accessible.role: Accessible.StaticText
    Accessible.name: spoken

    function stepsOf(list) {
        const out = []
        if (!list) return out
        const count = list.count !== undefined ? list.count : list.length
        for (let i = 0; i < count; ++i) {
            const cell = list.get !== undefined ? list.get(i) : list[i]
            out.push({ key: String(cell.key).split("#")[0], state: String(cell.state) })
        }
        return out
    }
    function spokenText() {
        const keys = line.steps.map(step => step.key)
        let text = line.label + ": " + keys.join(" › ")
        const now = line.steps.find(step => step.state === "now")
        if (now && line.levelUpFormat.length > 0) text += ". " + line.levelUpFormat.arg(now.key)
        return text
    }

    PlainText {
        id: labelText
        objectName: "skillStartLabel"
        text: line.label + ":"
        font: line.labelFont
        color: Theme.lavender
        Accessible.ignored: true
    }
    Repeater {
        model: line.steps
        Row {
            id: step
            required property var modelData
            required property int index
            readonly property bool now: modelData.state === "now"
            objectName: "skillStartStep"
            spacing: line.spacing
            anchors.baseline: labelText.baseline
            baselineOffset: now ? keyOnCap.y + keyOnCap.baselineOffset : plainKey.baselineOffset
            PlainText {
                id: separator
                objectName: "skillStartSeparator"
                visible: step.index > 0
                y: step.baselineOffset - baselineOffset
                text: "›"
                font.family: Theme.monoFamily
                font.weight: Font.Bold
                font.pixelSize: line.size
                color: Theme.lavender
                Accessible.ignored: true
            }
            PlainText {
                id: plainKey
                objectName: "skillStartKey"
                visible: !step.now
                text: step.modelData.key
                font.family: Theme.monoFamily
                font.weight: Font.Bold
                font.pixelSize: line.size
                color: step.modelData.state === "done" ? Theme.textSecondary : Theme.lavender
                Accessible.ignored: true
            }
            Rectangle {
                id: cap
                objectName: "skillStartNow"
                visible: step.now
                width: 1.25 * line.size
                height: width
                radius: 4
                color: Theme.accent
                PlainText {
                    id: keyOnCap
                    anchors.centerIn: parent
                    text: step.modelData.key
                    font.family: Theme.monoFamily
                    font.weight: Font.Bold
                    font.pixelSize: 0.8 * line.size
                    color: Theme.surface
                    Accessible.ignored: true
                }
            }
        }
    }
}
