pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A win rate in bold 12 in the colour of its tone word.
PlainText {
    property string tone
    font.family: Theme.family
    font.pixelSize: 12
    font.weight: Font.Bold
    color: Theme.tone(tone)
}
