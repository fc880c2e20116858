import QtQuick
import Tovlin

// How the older focus pattern changed: its title and count, a lumen arrow, the newer count
// ("–" when the pattern is gone).
Text {
    property var change: null
    property color tone: Theme.text
    textFormat: Text.StyledText
    font.family: Theme.family
    font.pixelSize: 12
    color: tone
    wrapMode: Text.Wrap
    // The pieces are escaped: only the arrow's colour is markup.
    function esc(s) { return String(s).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;") }
    text: change ? esc(change.title) + "&nbsp;&nbsp;" + esc(change.then)
                   + "<font color=\"" + Theme.lavender + "\"> → </font>" + esc(change.now) : ""
    Accessible.name: change ? change.title + "  " + change.then + " → " + change.now : ""
}
