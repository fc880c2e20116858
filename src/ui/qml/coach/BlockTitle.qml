pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A block title: upper-cased, 11 points bold at the expanded width, spaced 0.6, haze unless told.
Text {
    property string title: ""
    text: title.toUpperCase()
    textFormat: Text.PlainText
    color: Theme.textSecondary
    renderType: Text.NativeRendering
    font: FontWidths.expanded(Qt.font({ family: Theme.family, pixelSize: 11, weight: Font.Bold, letterSpacing: 0.6 }))
    Accessible.role: Accessible.Heading
}
