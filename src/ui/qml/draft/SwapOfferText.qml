pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A swap offer's text and, when known, " · " and what each player would end up with, bold in
// lavender, as one text that wraps as a whole. The texts are escaped: only the outcome's look
// is markup.
Text {
    property string rowText
    property string outcomeText

    textFormat: Text.StyledText
    font: Theme.calloutFont
    color: Theme.text
    wrapMode: Text.Wrap
    text: Markup.escaped(rowText)
          + (outcomeText.length > 0 ? "<b><font color=\"" + Theme.lavender + "\">" + Markup.escaped(" \u00b7 " + outcomeText) + "</font></b>" : "")
    Accessible.role: Accessible.StaticText
    Accessible.name: rowText + (outcomeText.length > 0 ? " \u00b7 " + outcomeText : "")
}
