import QtQuick
import Tovlin

// The countdown to the phase's deadline, else the time in the queue. A countdown takes the
// width of a hidden copy of its first value, so it does not shift as the digit count falls;
// the live text may draw beyond it.
Item {
    id: clock
    property bool counting: false
    readonly property string text: clock.counting ? Clocks.deadlineText : Clocks.queueText
    readonly property alias font: live.font
    // The seconds the count started from: set again when the count starts over higher.
    property int startSeconds: 0
    readonly property int seconds: clock.counting ? Clocks.secondsLeft : -1
    onSecondsChanged: if (seconds > startSeconds || seconds < 0) startSeconds = Math.max(0, seconds)
    Component.onCompleted: startSeconds = Math.max(0, seconds)

    implicitWidth: clock.counting ? sizing.implicitWidth : live.implicitWidth
    implicitHeight: live.implicitHeight

    PlainText {
        id: sizing
        objectName: "clockSizing"
        visible: false
        text: Math.floor(clock.startSeconds / 60) + ":" + String(clock.startSeconds % 60).padStart(2, "0")
        font: live.font
    }
    PlainText {
        id: live
        objectName: "clockText"
        anchors.centerIn: parent
        text: clock.text
        font: Theme.clockFont
        color: Theme.textSecondary
    }
}
