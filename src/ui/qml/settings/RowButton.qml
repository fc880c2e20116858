pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A button of a settings row: outlined, at its natural width, dimmed while not offered.
SecondaryButton {
    implicitHeight: 30
    opacity: enabled ? (pressed ? 0.7 : 1) : 0.45
}
