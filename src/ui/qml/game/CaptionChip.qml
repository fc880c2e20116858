pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A secondary line in a chip: the header's "In-game cards · Always".
Rectangle {
    id: chip
    property alias text: label.text
    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 16
    radius: 9
    color: Theme.surface
    border.color: Theme.line
    border.width: 1
    PlainText {
        id: label
        anchors.centerIn: parent
        font: Theme.calloutFont
        color: Theme.textSecondary
        maximumLineCount: 1
    }
}
