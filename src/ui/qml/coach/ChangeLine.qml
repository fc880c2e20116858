pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// How the older focus pattern changed: its title and count, a lumen arrow, the newer count
// ("–" when the pattern is gone).
MarkupText {
    property var change: null
    property color tone: Theme.text
    textFormat: Text.StyledText
    font.family: Theme.family
    font.pixelSize: 12
    color: tone
    wrapMode: Text.Wrap
    // The pieces are escaped: only the arrow's colour is markup.
    text: change ? Markup.escaped(change.title) + "&nbsp;&nbsp;" + Markup.escaped(change.then)
                   + "<font color=\"" + Theme.lavender + "\"> → </font>" + Markup.escaped(change.now) : ""
    Accessible.name: change ? change.title + "  " + change.then + " → " + change.now : ""
}
