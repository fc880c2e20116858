pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A text whose changes of `key` (a number it shows) roll in: the new text rises 6 into place
// while it fades up. Under reduced motion the text changes at once.
PlainText {
    id: number
    property var key
    property bool reduced: Theme.reduced
    property bool settled: false

    transform: Translate { id: shift }
    onKeyChanged: if (settled && !reduced) roll.restart()
    Component.onCompleted: settled = true

    ParallelAnimation {
        id: roll
        NumberAnimation { target: shift; property: "y"; from: 6; to: 0; duration: 300; easing.type: Easing.OutCubic }
        NumberAnimation { target: number; property: "opacity"; from: 0.2; to: 1; duration: 300; easing.type: Easing.OutCubic }
    }
    onReducedChanged: if (reduced && roll.running) roll.complete()
}
