pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The loading placeholder: a rounded placeholder fill with a faint light band sweeping across
// it every 1.9 s, all sweeps in the same phase of the wall clock. The band is moved by an
// animator, on the render thread where there is one, so the sweep costs no redraws of the view
// itself. No sweep under reduced motion; the placeholder then stands still. It has no size of
// its own.
Rectangle {
    id: skeleton
    property bool reduced: Theme.reduced
    readonly property int period: 1900
    readonly property bool sweeps: !skeleton.reduced && skeleton.visible && skeleton.width > 0

    color: Theme.placeholder
    antialiasing: true
    clip: true
    Accessible.ignored: true

    // Half as wide as the placeholder; it enters and leaves completely.
    Rectangle {
        id: band
        objectName: "skeletonBand"
        visible: skeleton.sweeps
        x: -skeleton.width / 2
        width: skeleton.width / 2
        height: skeleton.height
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.rgba(1, 1, 1, 0) }
            GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.07) }
            GradientStop { position: 1; color: Qt.rgba(1, 1, 1, 0) }
        }
    }

    // The band's centre, in widths from the left edge, for a moment of the wall clock
    // (milliseconds): −0.25 to 1.25 over one period.
    function sweepAt(ms) { return -0.25 + 1.5 * ((ms % period) / period) }
    function bandX(sweep) { return (sweep - 0.25) * skeleton.width }

    // The rest of the current period from the wall clock's phase, then whole periods, so that
    // sweeps made at different moments run in step.
    SequentialAnimation {
        id: run
        objectName: "skeletonSweep"
        XAnimator { id: rest; target: band; to: skeleton.bandX(1.25); easing.type: Easing.Linear }
        XAnimator {
            target: band
            from: skeleton.bandX(-0.25)
            to: skeleton.bandX(1.25)
            duration: skeleton.period
            loops: Animation.Infinite
            easing.type: Easing.Linear
        }
    }
    function restart() {
        run.stop()
        if (!sweeps) return
        const now = Date.now()
        rest.from = bandX(sweepAt(now))
        rest.duration = period - now % period
        run.start()
    }
    onSweepsChanged: restart()
    onWidthChanged: restart()
    Component.onCompleted: restart()
}
