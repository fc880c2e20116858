pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// A menu entry of the style's look whose text is plain: an entry may name a champion or a
// player.
MenuItem {
    id: entry
    // The chosen entry of a picker menu: a tick before its text (in place of a check box).
    property bool ticked: false
    property bool tickColumn: false  // room for the tick is kept on every entry of the menu
    contentItem: PlainText {
        readonly property real indicatorPadding: entry.checkable && entry.indicator ? entry.indicator.width + entry.spacing
                                                 : entry.tickColumn || entry.ticked ? 20 : 0
        readonly property real arrowPadding: entry.subMenu && entry.arrow ? entry.arrow.width + entry.spacing : 0
        leftPadding: !entry.mirrored ? indicatorPadding : arrowPadding
        rightPadding: entry.mirrored ? indicatorPadding : arrowPadding
        text: entry.text
        font: entry.font
        color: entry.down || entry.highlighted ? entry.palette.highlightedText : entry.palette.text
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        PlainText {
            objectName: "menuTick"
            visible: entry.ticked && !entry.checkable
            anchors.verticalCenter: parent.verticalCenter
            x: entry.mirrored ? parent.width - width : 0
            text: Icons.glyph("checkmark")
            font.family: Icons.family
            font.pixelSize: 14
            color: parent.color
        }
    }
}
