pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// A menu entry of the style's look whose text is plain: an entry may name a champion or a
// player.
MenuItem {
    id: entry
    contentItem: PlainText {
        readonly property real indicatorPadding: entry.checkable && entry.indicator ? entry.indicator.width + entry.spacing : 0
        readonly property real arrowPadding: entry.subMenu && entry.arrow ? entry.arrow.width + entry.spacing : 0
        leftPadding: !entry.mirrored ? indicatorPadding : arrowPadding
        rightPadding: entry.mirrored ? indicatorPadding : arrowPadding
        text: entry.text
        font: entry.font
        color: entry.down || entry.highlighted ? entry.palette.highlightedText : entry.palette.text
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
