pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A block title: upper-cased, 11 points bold, widely spaced, haze unless told.
Text {
    property string title: ""
    text: title.toUpperCase()
    textFormat: Text.PlainText
    color: Theme.textSecondary
    font.family: Theme.family
    font.pixelSize: 11
    font.weight: Font.Bold
    font.letterSpacing: 0.6
    Accessible.role: Accessible.Heading
}
