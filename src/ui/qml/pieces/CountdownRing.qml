pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The time left before the champion-select deadline as an emptying ring with the seconds in
// its middle, redrawn each whole second by the clock piece; without a phase length of more than
// a second, the plain countdown instead, as wide as a hidden copy of its starting value. Neither
// changes colour as time runs out; its spoken label is taken once per deadline.
Item {
    id: countdown
    property real size: 44

    readonly property bool ringed: Clocks.hasRing
    implicitWidth: ringed ? size : sizing.implicitWidth
    implicitHeight: ringed ? size : clock.implicitHeight

    Accessible.role: Accessible.StaticText
    Accessible.name: Clocks.spokenText

    Ring {
        objectName: "countdownRing"
        visible: countdown.ringed
        anchors.centerIn: parent
        size: countdown.size
        fill: Clocks.ringFill
        color: Theme.lavender
        Text {
            objectName: "countdownNumber"
            anchors.centerIn: parent
            text: String(Clocks.secondsLeft)
            textFormat: Text.PlainText
            font.family: Theme.monoFamily
            font.weight: Font.Bold
            font.pixelSize: Clocks.ringNumberSize(countdown.size)
            color: Theme.text
        }
    }
    PlainText {
        id: sizing
        objectName: "countdownSizing"
        visible: false
        text: Math.floor(Math.max(0, Clocks.startSeconds) / 60) + ":" + String(Math.max(0, Clocks.startSeconds) % 60).padStart(2, "0")
        font: Theme.clockFont
    }
    Text {
        id: clock
        objectName: "countdownClock"
        visible: !countdown.ringed
        anchors.centerIn: parent
        text: Clocks.deadlineText
        textFormat: Text.PlainText
        font: Theme.clockFont
        color: Theme.textSecondary
    }
}
