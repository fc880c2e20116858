pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The views' one text: every text they show, the outside ones (champion and player names,
// OP.GG's texts) above all, is plain text and never read as markup.
Text {
    textFormat: Text.PlainText
    color: Theme.text
    font: Theme.bodyFont
}
