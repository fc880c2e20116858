pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A win rate on a capsule of its tone: red or green deep for a poor or good rate, the raised
// ground otherwise; the text in the tone's colour.
Rectangle {
    id: chip
    property string rate
    property string tone
    implicitWidth: label.implicitWidth + 14
    implicitHeight: label.implicitHeight + 4
    radius: height / 2
    color: tone === "negative" ? Theme.redDeep : tone === "positive" ? Theme.greenDeep : Theme.raised
    RateText {
        id: label
        anchors.centerIn: chip
        text: chip.rate
        tone: chip.tone
    }
}
