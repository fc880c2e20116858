pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// The help text of a piece, shown while `shown` holds, as plain text: the one hover help of the
// views. The tip belongs to the item this is declared in and is made the first time it is
// wanted: most pieces are never hovered. The holder itself is hidden, so positioners and
// layouts leave it out.
Item {
    id: holder
    property bool shown: false
    property string text
    property int delay: 500
    readonly property bool wanted: shown && text.length > 0
    property ToolTip tip: null

    visible: false
    onWantedChanged: if (wanted && !tip) tip = bubble.createObject(holder)

    Component {
        id: bubble
        ToolTip {
            id: bubbleTip
            parent: holder.parent
            visible: holder.wanted
            delay: holder.delay
            text: holder.text
            contentItem: PlainText {
                text: bubbleTip.text
                font: Theme.captionFont
                wrapMode: Text.Wrap
            }
            background: Rectangle {
                radius: 6
                color: Theme.popover
                border.width: 1
                border.color: Theme.line
            }
        }
    }
}
