pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The change flash behind a value: each change of `value` washes the ground in lavender at
// 0.12 that fades out over 1.2 s (0.2 s under reduced motion). Place it behind the content.
Rectangle {
    id: flash
    property var value
    property bool reduced: Theme.reduced
    property real strength: 0
    property bool ready: false

    radius: 4
    color: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.12 * strength)
    Component.onCompleted: ready = true
    onValueChanged: if (ready) fade.restart()

    NumberAnimation {
        id: fade
        target: flash
        property: "strength"
        from: 1
        to: 0
        duration: flash.reduced ? 200 : 1200
        easing.type: Easing.OutQuad
    }
}
