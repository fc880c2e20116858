pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A section's title: upper-cased, small, semibold and spaced out.
PlainText {
    property string title
    text: title.toUpperCase()
    font.family: Theme.family
    font.pixelSize: 11
    font.weight: Font.DemiBold
    font.letterSpacing: 0.77
    color: Theme.lavender
}
