pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The mark of a running preview scene: its text in upper case on a red capsule.
Rectangle {
    id: previewMark
    objectName: "previewMark"
    property string text
    radius: height / 2
    color: Theme.red
    implicitWidth: mark.implicitWidth + 12
    implicitHeight: mark.implicitHeight + 2
    PlainText {
        id: mark
        anchors.centerIn: parent
        text: previewMark.text.toUpperCase()
        font.family: Theme.family
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 1
        color: Theme.surface
    }
}
