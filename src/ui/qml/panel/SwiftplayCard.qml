pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The quick-play card (a swiftplay record): the two tick boxes, the apply button with its hint
// and outcome, and one column per slot with the slot's build. Where the card is narrower than
// the boxes and the button side by side, the button stands under the boxes; where it is
// narrower than the slots' columns side by side, the columns stand one under the other.
Card {
    id: card
    property var swiftplay: ({})
    property var panel: null
    readonly property var apply: swiftplay.apply || ({})

    padding: 14
    spacing: 12

    // Placed by hand: the button's look comes and goes with the apply's state, and the bar
    // changes its arrangement with its width.
    Item {
        id: bar
        objectName: "swiftplayBar"
        readonly property real gap: 12
        // The least room between the boxes and the button.
        readonly property real spacer: 8
        readonly property real buttonWidth: 220
        readonly property real checksWidth: {
            let sum = 0
            let count = 0
            for (let i = 0; i < checkRepeater.count; ++i) {
                const check = checkRepeater.itemAt(i)
                if (!check) continue
                sum += check.implicitWidth
                ++count
            }
            return sum + Math.max(0, count - 1) * checks.spacing
        }
        readonly property bool oneLine: checksWidth + 2 * gap + spacer + buttonWidth <= width
        readonly property real buttonHeight: buttonSlot.childrenRect.height
        Layout.fillWidth: true
        implicitWidth: buttonWidth
        implicitHeight: oneLine ? Math.max(checks.height, buttonHeight) : checks.height + gap + buttonHeight

        Flow {
            id: checks
            objectName: "swiftplayChecks"
            width: bar.oneLine ? bar.checksWidth : bar.width
            y: bar.oneLine ? (bar.height - height) / 2 : 0
            spacing: 12
            Repeater {
                id: checkRepeater
                model: card.apply.checks ?? null
                CheckLine {
                    required property var model
                    objectName: "check." + model.key
                    width: Math.min(implicitWidth, checks.width)
                    title: model.title
                    font: Theme.calloutFont
                    checked: model.on
                    enabled: model.enabled
                    onToggled: (wanted) => { if (card.panel) card.panel.run("setting", { key: model.key, on: wanted }) }
                }
            }
        }
        // The apply button in its look, which it keeps while the apply is not offered.
        Item {
            id: buttonSlot
            x: bar.oneLine ? bar.width - bar.buttonWidth : 0
            y: bar.oneLine ? (bar.height - bar.buttonHeight) / 2 : checks.height + bar.gap
            width: Math.min(bar.buttonWidth, bar.width)
            height: bar.buttonHeight
            Repeater {
                model: card.apply.primary ? 1 : 0
                PrimaryButton {
                    objectName: "applySwiftplay"
                    width: buttonSlot.width
                    text: card.apply.button || ""
                    enabled: card.apply.enabled === true
                    onClicked: if (card.panel) card.panel.run("applySwiftplay")
                }
            }
            Repeater {
                model: card.apply.primary ? 0 : 1
                SecondaryButton {
                    objectName: "applySwiftplay"
                    width: buttonSlot.width
                    text: card.apply.button || ""
                    enabled: card.apply.enabled === true
                    onClicked: if (card.panel) card.panel.run("applySwiftplay")
                }
            }
        }
    }
    Note { text: card.swiftplay.hint || "" }
    PlainText {
        objectName: "applyFailed"
        visible: card.apply.state === "failed" && text.length > 0
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: card.apply.failed || ""
        font: Theme.subheadlineFont
        color: Theme.red
    }
    // "✓ Applied" in green, then the undo hint in the secondary colour.
    AppliedLabel {
        Layout.fillWidth: true
        line: card.apply.applied ?? null
    }
    // The slots' columns, 24 apart in equal shares where each gets what its title and build
    // need, else one under the other across the card.
    Grid {
        id: slots
        objectName: "swiftplaySlots"
        readonly property int count: slotRepeater.count
        readonly property real need: {
            let widest = 0
            for (let i = 0; i < slotRepeater.count; ++i) {
                const slot = slotRepeater.itemAt(i)
                if (slot) widest = Math.max(widest, slot.need)
            }
            return widest
        }
        readonly property real room: Math.max(0, width)
        readonly property bool sideBySide: count > 1 && (room - columnSpacing * (count - 1)) / count >= need
        readonly property real columnWidth: sideBySide ? Math.floor((room - columnSpacing * (count - 1)) / count) : room
        Layout.fillWidth: true
        columns: sideBySide ? count : 1
        columnSpacing: 24
        rowSpacing: 16
        Repeater {
            id: slotRepeater
            model: card.swiftplay.slots ?? null
            ColumnLayout {
                id: slotColumn
                required property string title
                required property var build
                required property var missing
                // The title at its full size, and the build's rows.
                readonly property real need: Math.ceil(Math.max(slotTitle.implicitWidth, slotColumn.build ? preview.implicitWidth : 0))
                width: slots.columnWidth
                spacing: 6
                PlainText {
                    id: slotTitle
                    objectName: "slotTitle"
                    text: slotColumn.title
                    font: Theme.headlineFont
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    HoverHandler { id: titleHover; enabled: slotTitle.truncated }
                    HelpTip { shown: titleHover.hovered && slotTitle.truncated; text: slotColumn.title }
                }
                BuildPreview {
                    id: preview
                    visible: !!slotColumn.build
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    build: slotColumn.build
                    starter: true
                }
                Note { text: slotColumn.build ? "" : slotColumn.missing || "" }
            }
        }
    }
}
