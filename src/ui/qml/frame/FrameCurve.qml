pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A curve from 0 to 1 over the length of its motion kind, moved on by the window's drawn frames:
// each frame adds its own time, but never more than about one usual frame interval, so a frame
// the window draws late pauses the curve instead of skipping a piece of it.
FrameAnimation {
    id: curve
    // The kind of Theme.motion it plays (the page kind): its length under the motion setting, on
    // the page spring, or eased in and out under reduced motion.
    required property string kind
    readonly property int duration: Theme.motion(curve.kind, Theme.reduced)
    readonly property bool reduced: Theme.reduced
    // The length and curve the run under way began with: a change of the setting waits for the
    // next run.
    property int runDuration: 0
    property bool runReduced: false
    // The share of the duration gone.
    property real progress: 0
    readonly property real value: curve.eased(curve.progress)
    // The window's usual frame interval (s), learnt from its frames, a late one left out.
    property real interval: 1 / 60
    // A curve of the same kind this one moves with, step for step: it moves only with it.
    property FrameCurve lead: null
    signal finished()

    function eased(t) {
        if (!curve.runReduced) return MotionCurves.pageAt(t)
        return t < 0.5 ? 2 * t * t : 1 - Math.pow(2 - 2 * t, 2) / 2
    }
    // From the start; `ahead`: already one frame on, so that the next frame drawn shows it moving.
    function begin(ahead) {
        curve.lead = null
        curve.runDuration = curve.duration
        curve.runReduced = curve.reduced
        curve.progress = 0
        curve.restart()
        if (ahead) curve.advance(Math.max(1 / 60, curve.interval))
    }
    // From where `other` is, moving with it from then on.
    function follow(other) {
        curve.begin(false)
        curve.runDuration = other.runDuration
        curve.runReduced = other.runReduced
        curve.progress = other.progress
        curve.lead = other
    }
    function advance(step) {
        curve.moveTo(curve.runDuration > 0 ? Math.min(1, curve.progress + step * 1000 / curve.runDuration) : 1)
    }
    function moveTo(progress) {
        curve.progress = progress
        if (curve.progress >= 1) {
            curve.stop()
            curve.finished()
        }
    }
    readonly property Connections leading: Connections {
        target: curve.lead
        function onProgressChanged() {
            if (curve.running && curve.lead.progress >= curve.progress) curve.moveTo(curve.lead.progress)
        }
    }
    onTriggered: {
        const dt = curve.frameTime
        if (curve.lead) return
        if (dt > 0 && dt <= 2.5 * curve.interval) curve.interval = Math.min(0.05, 0.8 * curve.interval + 0.2 * dt)
        curve.advance(Math.min(dt, Math.max(1 / 60, curve.interval)))
    }
}
