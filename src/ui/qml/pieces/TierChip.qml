pragma ComponentBehavior: Bound
// A tier chip: the text ("T3", "OP") on the tier's fill, the tier clamped to 0…5.
import QtQuick
import Tovlin

Rectangle {
    id: chip
    property int tier: 0
    property string text

    readonly property int index: Math.min(Math.max(chip.tier, 0), 5)
    implicitWidth: label.implicitWidth + 10
    implicitHeight: label.implicitHeight + 2
    radius: height / 2
    color: Theme.tierColors[chip.index].fill

    Text {
        id: label
        anchors.centerIn: parent
        text: chip.text
        textFormat: Text.PlainText
        font: Theme.badgeFont
        color: Theme.tierColors[chip.index].text
    }
}
