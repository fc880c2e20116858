pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A skill key in a small cap (JetBrains Mono).
Rectangle {
    id: cap
    property string text
    property real size: 11
    implicitWidth: Math.max(label.implicitWidth + 4, size + 7)
    implicitHeight: size + 7
    radius: 4
    color: Theme.raised
    border.width: 1
    border.color: Theme.line
    PlainText {
        id: label
        anchors.centerIn: parent
        text: cap.text
        font.family: Theme.monoFamily
        font.pixelSize: cap.size
        font.weight: Font.Bold
    }
}
