pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A recording's clips as chips; a click asks to play the clip.
Flow {
    id: strip
    property KeyedListModel clips: null
    signal play(string clip)
    spacing: 6
    Repeater {
        model: strip.clips
        ChipButton {
            id: clip
            required property var model
            objectName: "clipChip"
            text: clip.model.text
            onClicked: strip.play(clip.model.id)
        }
    }
}
