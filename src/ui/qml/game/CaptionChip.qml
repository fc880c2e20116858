pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A secondary line in a chip: the header's "In-game cards · Always".
Rectangle {
    id: chip
    property alias text: label.text
    implicitWidth: label.implicitWidth + 20
    implicitHeight: label.implicitHeight + 12
    radius: height / 2
    color: Theme.well
    border.color: Theme.line
    border.width: 1
    PlainText {
        id: label
        anchors.centerIn: parent
        font: Theme.bodyFont
        color: Theme.textSecondary
        maximumLineCount: 1
    }
}
