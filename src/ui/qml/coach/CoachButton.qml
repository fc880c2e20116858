pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The coach page's small secondary button: its ideal size, never shortened.
SecondaryButton {
    font.family: Theme.family
    font.pixelSize: 12
    implicitHeight: 28
    Layout.minimumWidth: implicitWidth
    Layout.preferredWidth: implicitWidth
    Layout.alignment: Qt.AlignTop
    opacity: enabled ? (pressed ? 0.7 : 1) : 0.45
}
