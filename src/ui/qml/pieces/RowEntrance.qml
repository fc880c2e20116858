pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The entrance of a row that no view makes (set as the row's `transform`): each time `shown`
// turns on, the row fades in rising 6 into place after min(index, 7) × 30 ms, as a list's rows
// do; under reduced motion it only fades, at once. With `atMaking` a row made shown enters as
// well (a list's row as it is inserted). The row leaves without a transition.
Translate {
    id: entrance
    required property Item row
    property int index: 0
    property bool shown: true
    property bool atMaking: false
    property bool reduced: Theme.reduced
    readonly property int delay: reduced ? 0 : Math.min(Math.max(index, 0), 7) * 30
    readonly property real offset: reduced ? 0 : 6
    readonly property bool running: rise.running

    Component.onCompleted: if (atMaking && shown) rise.restart()
    onShownChanged: {
        if (shown) {
            rise.restart()
        } else {
            rise.stop()
            row.opacity = 1
            y = 0
        }
    }

    property SequentialAnimation rise: SequentialAnimation {
        PropertyAction { target: entrance.row; property: "opacity"; value: 0 }
        PropertyAction { target: entrance; property: "y"; value: entrance.offset }
        PauseAnimation { duration: entrance.delay }
        ParallelAnimation {
            NumberAnimation {
                target: entrance.row
                property: "opacity"
                to: 1
                duration: Theme.motion("row", entrance.reduced)
                easing.type: entrance.reduced ? Easing.InOutQuad : Easing.OutCubic
            }
            NumberAnimation {
                target: entrance
                property: "y"
                to: 0
                duration: Theme.motion("row", entrance.reduced)
                easing.type: Easing.OutBack
                easing.overshoot: 0.6
            }
        }
    }
}
