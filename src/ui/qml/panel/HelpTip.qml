import QtQuick
import QtQuick.Controls
import Tovlin

// The help text of a piece, shown while `shown` holds, as plain text.
ToolTip {
    id: tip
    property bool shown: false
    visible: shown && text.length > 0
    delay: 500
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
