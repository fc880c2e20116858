pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A text of the coach page: plain text (never markup), 12 points, wrapping onto as many
// lines as it needs.
Text {
    textFormat: Text.PlainText
    color: Theme.text
    font.family: Theme.family
    font.pixelSize: 12
    wrapMode: Text.Wrap
    Layout.fillWidth: true
}
