pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A win rate in the bold subheadline face in the colour of its tone word.
PlainText {
    property string tone
    font.family: Theme.subheadlineFont.family
    font.pixelSize: Theme.subheadlineFont.pixelSize
    font.weight: Font.Bold
    color: Theme.tone(tone)
}
