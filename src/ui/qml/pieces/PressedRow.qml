pragma ComponentBehavior: Bound
// A row or card that acts as a button, with no look of its own: half opacity when disabled
// and the press shrink (still shrinking while disabled and pressed, as the look asks).
import QtQuick
import Tovlin

MouseArea {
    id: row
    property bool reduced: Theme.reduced
    property bool active: true
    signal activated()

    opacity: active ? 1 : 0.5
    scale: PressFeedback.scale(pressed, reduced)
    Behavior on scale {
        NumberAnimation { duration: PressFeedback.duration(row.reduced); easing.type: row.reduced ? Easing.InOutQuad : Easing.OutQuad }
    }
    onClicked: if (active) activated()
}
