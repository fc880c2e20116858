pragma ComponentBehavior: Bound
// A text the data source gives only in English: in a Hungarian interface an "EN" badge comes
// first, with the explanation as its tooltip.
import QtQuick
import QtQuick.Controls
import Tovlin

Row {
    id: root
    property string text
    property bool hungarian: false
    property color badgeColor: Theme.textSecondary
    property string badgeHelp

    spacing: 4

    Rectangle {
        visible: root.hungarian
        width: badge.implicitWidth + 6
        height: badge.implicitHeight
        radius: 3
        color: "transparent"
        border.width: 1
        border.color: Theme.line
        Text { id: badge; anchors.centerIn: parent; text: "EN"; font: Theme.badgeFont; color: root.badgeColor }
        HoverHandler { id: hover }
        ToolTip.visible: hover.hovered && root.badgeHelp.length > 0
        ToolTip.text: root.badgeHelp
    }
    Text { text: root.text; font: Theme.bodyFont; color: Theme.textSecondary }
}
