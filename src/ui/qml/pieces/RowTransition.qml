pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The entrance of a list's rows (a view's `add` or `populate`): a row fades in rising 6 into
// place, each after min(index, 7) × 30 ms; under reduced motion it only fades, at once.
// Rows leave without a transition.
Transition {
    id: entrance
    property bool reduced: Theme.reduced

    function delayFor(index) { return reduced ? 0 : Math.min(Math.max(index, 0), 7) * 30 }

    SequentialAnimation {
        PropertyAction { property: "opacity"; value: 0 }
        PauseAnimation { duration: entrance.delayFor(entrance.ViewTransition.index) }
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Theme.motion("row", entrance.reduced); easing.type: entrance.reduced ? Easing.InOutQuad : Easing.OutCubic }
            NumberAnimation {
                property: "y"
                from: entrance.ViewTransition.destination.y + (entrance.reduced ? 0 : 6)
                to: entrance.ViewTransition.destination.y
                duration: Theme.motion("row", entrance.reduced)
                easing.type: entrance.reduced ? Easing.InOutQuad : Easing.OutBack
                easing.overshoot: 0.6
            }
        }
    }
}
