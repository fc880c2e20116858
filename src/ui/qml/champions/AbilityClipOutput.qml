pragma ComponentBehavior: Bound
import QtQuick
import QtMultimedia
import Tovlin

// The picture of the video stage's clip. Made only once a clip is asked for: a video output
// brings up the media backend and its codec libraries.
VideoOutput {
    id: output
    required property AbilityStage stage

    fillMode: VideoOutput.PreserveAspectCrop
    Binding {
        target: output.stage
        property: "videoSink"
        value: output.videoSink
    }
}
