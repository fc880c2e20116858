pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The card look of a note or a small row: padded 12 by 8 on the surface colour in a rounded
// rectangle of radius 9 with a one-point line around it.
Item {
    id: row
    default property alias content: body.data
    implicitWidth: body.childrenRect.width + 24
    implicitHeight: body.childrenRect.height + 16

    Rectangle {
        anchors.fill: parent
        radius: 9
        color: Theme.surface
        border.width: 1
        border.color: Theme.line
    }
    Item {
        id: body
        x: 12
        y: 8
        width: row.width - 24
        height: row.height - 16
    }
}
