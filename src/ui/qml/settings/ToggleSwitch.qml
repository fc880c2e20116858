pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tovlin

// A setting's switch: a capsule track in the form's green tint while on, with its knob; dimmed
// while off limits.
T.Switch {
    id: control
    implicitWidth: 40
    implicitHeight: 22
    opacity: enabled ? 1 : 0.45

    indicator: Rectangle {
        width: 40
        height: 22
        radius: 11
        color: control.checked ? Theme.green : Theme.track
        border.color: control.checked ? Theme.green : Theme.line
        Rectangle {
            x: control.checked ? parent.width - width - 3 : 3
            y: 3
            width: 16
            height: 16
            radius: 8
            color: control.checked ? Theme.surface : Theme.textSecondary
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
}
