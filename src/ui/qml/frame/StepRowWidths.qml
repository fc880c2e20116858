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
    property bool ringForPick: false // that ring stands for the player's pick, not only ARAM's
    property bool ringShown: true    // the page draws the ring the shell names

    readonly property list<string> order: ["lobby", "draft", "build", "game", "summary"]
    readonly property int phaseIndex: widths.shell.clientStep ? widths.order.indexOf(widths.shell.clientStep) : -1
    readonly property bool hasDeadline: (widths.shell.deadline ?? null) !== null
    readonly property bool ringed: !!widths.shell.ring && widths.ringShown
    // The full row leaves the countdown to the page's ring; the compact one only for a pick.
    readonly property bool countingFull: widths.hasDeadline && !widths.ringed
    readonly property bool countingCompact: widths.hasDeadline && !(widths.ringed && widths.ringForPick)
    readonly property bool counting: widths.countingFull
    readonly property bool phaseShown: widths.phaseIndex >= 0 && widths.phaseIndex < titles.count
    readonly property bool queued: (widths.shell.queued ?? null) !== null
    function clockWidthOf(counting) {
        return widths.phaseShown && (counting || widths.queued) ? 8 + Math.ceil((counting ? clock : queueClock).implicitWidth) : 0
    }
    readonly property real fullClockWidth: widths.clockWidthOf(widths.countingFull)
    readonly property real compactClockWidth: widths.clockWidthOf(widths.countingCompact)
    property int made: 0

    readonly property real fullWidth: {
        let sum = widths.made >= 0 ? widths.fullClockWidth : 0
        for (let i = 0; i < titles.count; ++i) {
            const title = titles.itemAt(i) as Text
            if (title) sum += (i > 0 ? 16 : 0) + 20 + 8 + Math.ceil(title.implicitWidth)
        }
        return sum
    }
    readonly property real compactWidth: {
        let sum = widths.made >= 0 ? widths.compactClockWidth : 0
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
        text: Clocks.deadlineText
        font: Theme.clockFont
    }
    PlainText {
        id: queueClock
        text: Clocks.queueText
        font: Theme.clockFont
    }
}
