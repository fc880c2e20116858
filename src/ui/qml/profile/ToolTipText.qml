pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// The hover help of a piece: shown after a short wait while `shown` holds.
ToolTip {
    property bool shown: false
    visible: shown && text.length > 0
    delay: 600
}
