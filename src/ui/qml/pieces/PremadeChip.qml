pragma ComponentBehavior: Bound
// The premade group: a link glyph and the group number on a capsule; `label` is its help and
// spoken text ("Premade group 2").
import QtQuick
import Tovlin

Rectangle {
    id: root
    property int group: 0
    property string label

    implicitWidth: row.implicitWidth + 10
    implicitHeight: row.implicitHeight + 2
    radius: height / 2
    color: Theme.line
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 2
        PlainText { text: Icons.glyph("link"); font.family: Icons.family; font.pixelSize: 10; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
        PlainText { text: String(root.group); font: Theme.badgeFont; color: Theme.text }
    }
    HoverHandler { id: hover }
    HelpTip { shown: hover.hovered && root.label.length > 0; text: root.label }
}
