pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A section caption's look: 11 points bold at the expanded width, tracked 0.6, in the
// secondary text colour; the caller gives the upper-cased text.
PlainText {
    renderType: Text.NativeRendering
    font: FontWidths.expanded(Qt.font({ family: Theme.family, pixelSize: 11, weight: Font.Bold, letterSpacing: 0.6 }))
    color: Theme.textSecondary
}
