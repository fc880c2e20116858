pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// How far a look has come in, 0 to 1, following `on`: on a spring of response 0.2 s and damping
// fraction 0.85 (Qt steps a spring every 16 ms: `spring` and `damping` are its stiffness and
// damping times 0.016), under reduced motion on a 200 ms ease in and out. `value` is the one
// shown; the spring's overshoot is cut at 1.
QtObject {
    property bool on: false
    property real springValue: on ? 1 : 0
    Behavior on springValue {
        enabled: !Theme.reduced
        SpringAnimation { spring: 15.8; damping: 0.85; epsilon: 0.002 }
    }
    property real easedValue: on ? 1 : 0
    Behavior on easedValue {
        enabled: Theme.reduced
        NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
    }
    readonly property real value: Math.min(Math.max(Theme.reduced ? easedValue : springValue, 0), 1)
}
