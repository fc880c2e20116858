pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// Two swells of the value it animates (placed on a property): up to 1, down to 0, up, down,
// each step one pulse beat, eased in and out.
SequentialAnimation {
    NumberAnimation { to: 1; duration: Theme.motion("pulse", false); easing.type: Easing.InOutQuad }
    NumberAnimation { to: 0; duration: Theme.motion("pulse", false); easing.type: Easing.InOutQuad }
    NumberAnimation { to: 1; duration: Theme.motion("pulse", false); easing.type: Easing.InOutQuad }
    NumberAnimation { to: 0; duration: Theme.motion("pulse", false); easing.type: Easing.InOutQuad }
}
