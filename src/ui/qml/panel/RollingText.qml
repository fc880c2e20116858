pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A short text (a run of digits) that rolls to its new value: the old text leaves upwards while
// the new one comes up from below, as a counter counting up; with reduced motion it changes at
// once.
Item {
    id: roll
    property string text
    property font font: Theme.captionFont
    property color color: Theme.text
    property bool reduced: Theme.reduced
    property string previous
    property real shift: 0

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight
    clip: true

    onTextChanged: {
        if (reduced || previous.length === 0) {
            previous = text
            return
        }
        if (previous === text) return
        rolling.stop()
        shift = 1
        rolling.start()
    }
    Component.onCompleted: previous = text

    PlainText {
        objectName: "rollingOld"
        visible: roll.shift > 0
        y: -(1 - roll.shift) * roll.height
        text: roll.previous
        font: roll.font
        color: roll.color
    }
    PlainText {
        id: shown
        objectName: "rollingNew"
        y: roll.shift * roll.height
        text: roll.text
        font: roll.font
        color: roll.color
    }
    NumberAnimation {
        id: rolling
        target: roll
        property: "shift"
        to: 0
        duration: 300
        easing.type: Easing.OutCubic
        onFinished: roll.previous = roll.text
    }
}
