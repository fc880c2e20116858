pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A text with a look of its own inside (bold, a colour): its caller builds the text from pieces
// escaped with Markup.escaped, so only the markup it adds is markup. It says so with
// `escapedPieces`; every other text of the views is plain.
Text {
    readonly property bool escapedPieces: true
    textFormat: Text.StyledText
    color: Theme.text
    font: Theme.bodyFont
}
