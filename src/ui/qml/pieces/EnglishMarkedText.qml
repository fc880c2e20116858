pragma ComponentBehavior: Bound
// A text the data source gives only in English: in a Hungarian interface an "EN" badge comes
// first, with the explanation as its tooltip.
import QtQuick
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
        PlainText { id: badge; anchors.centerIn: parent; text: "EN"; font: Theme.badgeFont; color: root.badgeColor }
        HoverHandler { id: hover }
        HelpTip { shown: hover.hovered && root.badgeHelp.length > 0; text: root.badgeHelp }
    }
    PlainText { text: root.text; font: Theme.bodyFont; color: Theme.textSecondary }
}
