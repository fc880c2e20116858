import QtQuick
import QtQuick.Controls
import Tovlin

// The help text of a piece, shown while `shown` holds, as plain text. The tip belongs to the
// item this is declared in and is made the first time it is wanted: most pieces are never
// hovered. The holder itself is hidden, so positioners and layouts leave it out.
Item {
    id: holder
    property bool shown: false
    property string text
    readonly property bool wanted: shown && text.length > 0

    visible: false
    onWantedChanged: if (wanted) tipLoader.active = true

    Loader {
        id: tipLoader
        active: false
        sourceComponent: ToolTip {
            id: tip
            parent: holder.parent
            visible: holder.wanted
            delay: 500
            text: holder.text
            contentItem: PlainText {
                text: tip.text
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
