pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// A row of a list in the style's look whose text is plain: a row may name a player.
ItemDelegate {
    id: row
    contentItem: PlainText {
        text: row.text
        font: row.font
        color: row.highlighted ? row.palette.highlightedText : row.palette.text
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
