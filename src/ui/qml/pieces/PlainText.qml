pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The panel's one text: every text it shows, the outside ones (champion and player names,
// OP.GG's texts) above all, is plain text and never read as markup.
Text {
    textFormat: Text.PlainText
    color: Theme.text
    font: Theme.bodyFont
}
