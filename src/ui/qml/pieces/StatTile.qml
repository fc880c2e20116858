// A label, a big value and a sub line (a space when none, so every tile has three lines) on a
// card.
import QtQuick
import QtQuick.Layouts
import Tovlin

Rectangle {
    id: root
    property string label
    property string value
    property string sub

    implicitWidth: content.implicitWidth + 32
    implicitHeight: content.implicitHeight + 32
    radius: 16
    color: Theme.card
    Accessible.role: Accessible.StaticText
    Accessible.name: label + " " + value + (sub.length > 0 ? " " + sub : "")

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 16
        spacing: 4
        Text { text: root.label; font: Theme.captionFont; color: Theme.textSecondary; elide: Text.ElideRight; Layout.fillWidth: true }
        Text {
            text: root.value
            font: Theme.scoreFont
            color: Theme.text
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.scoreFont.pixelSize * 0.7
            Layout.fillWidth: true
        }
        Text { text: root.sub.length > 0 ? root.sub : " "; font: Theme.captionFont; color: Theme.textSecondary; elide: Text.ElideRight; Layout.fillWidth: true }
    }
}
