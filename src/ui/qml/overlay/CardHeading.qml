pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A heading of an overlay card: 11 bold with 0.8 tracking, secondary, as given (the cards pass
// it upper-cased).
PlainText {
    font.family: Theme.labelFont.family
    font.pixelSize: 11
    font.weight: Font.Bold
    font.letterSpacing: 0.8
    color: Theme.textSecondary
}
