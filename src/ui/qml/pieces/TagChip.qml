pragma ComponentBehavior: Bound
// A scouting tag: green on a green tint when it is good news, else plain on the line colour.
import QtQuick
import Tovlin

Rectangle {
    id: root
    property string text
    property bool good: false
    property string spoken

    implicitWidth: label.implicitWidth + 10
    implicitHeight: label.implicitHeight + 2
    radius: height / 2
    color: good ? Qt.rgba(Theme.green.r, Theme.green.g, Theme.green.b, 0.18) : Theme.line
    Accessible.role: Accessible.StaticText
    Accessible.name: spoken

    PlainText { id: label; anchors.centerIn: parent; text: root.text; font: Theme.badgeFont; color: root.good ? Theme.green : Theme.text }
}
