import QtQuick
import Tovlin

// The countdown to the phase's deadline, else the time in the queue. A countdown takes the
// width of a hidden copy of its deadline's starting value, so it does not shift as the digit
// count falls; the live text may draw beyond it.
Item {
    id: clock
    property bool counting: false
    readonly property string text: clock.counting ? Clocks.deadlineText : Clocks.queueText
    readonly property alias font: live.font
    readonly property int startSeconds: Math.max(0, Clocks.startSeconds)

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
