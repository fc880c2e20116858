pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The loading placeholder: a rounded placeholder fill with a faint light band sweeping across
// it every 1.9 s, all sweeps in the same phase of the wall clock; no sweep under reduced motion.
// It has no size of its own.
Rectangle {
    id: skeleton
    property bool reduced: Theme.reduced
    readonly property int period: 1900
    // The band's centre, in widths from the left edge: −0.25 to 1.25 over one period.
    property real sweep: -0.25

    color: Theme.placeholder
    antialiasing: true
    clip: true
    Accessible.ignored: true

    // Half as wide as the placeholder; it enters and leaves completely.
    Rectangle {
        objectName: "skeletonBand"
        visible: !skeleton.reduced && skeleton.width > 0
        width: skeleton.width / 2
        height: skeleton.height
        x: (skeleton.sweep - 0.25) * skeleton.width
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0) }
            GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.07) }
            GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
        }
    }

    // The sweep's place for a moment of the wall clock (milliseconds).
    function sweepAt(ms) { return -0.25 + 1.5 * ((ms % period) / period) }

    // Restarted from the wall clock's phase, so sweeps made at different moments run in step.
    NumberAnimation {
        id: run
        target: skeleton
        property: "sweep"
        to: 1.25
        easing.type: Easing.Linear
    }
    function restart() {
        run.stop()
        if (reduced || !visible) return
        const now = Date.now()
        sweep = sweepAt(now)
        run.from = sweep
        run.duration = period - now % period
        run.start()
    }
    Connections {
        target: run
        function onFinished() { skeleton.restart() }
    }
    onReducedChanged: restart()
    onVisibleChanged: restart()
    onWidthChanged: restart()
    Component.onCompleted: restart()
}
