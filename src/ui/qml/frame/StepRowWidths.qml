pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The ideal widths of the step row's full and compact forms at no spacing, taken from its titles
// and clock as the row lays them out: each step a dot of 20 with its title 8 after it (only the
// current title in the compact form), a connector of 16 before every step but the first (full
// form only), and the clock 8 after the phase step. Never shown.
Item {
    id: widths
    property var shell: ({})
    property bool ringShown: false  // the page draws the countdown ring in the clock's place

    readonly property list<string> order: ["lobby", "draft", "build", "game", "summary"]
    readonly property int phaseIndex: widths.shell.clientStep ? widths.order.indexOf(widths.shell.clientStep) : -1
    readonly property bool counting: (widths.shell.deadline ?? null) !== null && !(widths.shell.ring && widths.ringShown)
    readonly property bool clockShown: widths.phaseIndex >= 0 && widths.phaseIndex < titles.count
                                       && (widths.counting || (widths.shell.queued ?? null) !== null)
    readonly property real clockWidth: widths.clockShown ? 8 + Math.ceil(clock.implicitWidth) : 0
    property int made: 0

    readonly property real fullWidth: {
        let sum = widths.made >= 0 ? widths.clockWidth : 0
        for (let i = 0; i < titles.count; ++i) {
            const title = titles.itemAt(i) as Text
            if (title) sum += (i > 0 ? 16 : 0) + 20 + 8 + Math.ceil(title.implicitWidth)
        }
        return sum
    }
    readonly property real compactWidth: {
        let sum = widths.made >= 0 ? widths.clockWidth : 0
        for (let i = 0; i < titles.count; ++i) {
            const title = titles.itemAt(i) as Text
            if (title) sum += 20 + (title.current ? 8 + Math.ceil(title.implicitWidth) : 0)
        }
        return sum
    }

    visible: false
    Repeater {
        id: titles
        model: widths.shell.steps ?? null
        onItemAdded: ++widths.made
        onItemRemoved: ++widths.made
        delegate: PlainText {
            required property string key
            required property string title
            readonly property bool current: widths.shell.step === key
            text: title
            font.family: Theme.family
            font.pixelSize: 13
            font.weight: current ? Font.DemiBold : Font.Normal
        }
    }
    PlainText {
        id: clock
        text: widths.counting ? Clocks.deadlineText : Clocks.queueText
        font: Theme.clockFont
    }
}
