pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The recent games as rings, green for a win and red for a loss, in order.
Row {
    id: rings
    property list<bool> form
    spacing: 3
    Accessible.ignored: true
    Repeater {
        model: rings.form
        // The stroke lies on the 15 circle, half of it outside the cell.
        Item {
            id: cell
            required property bool modelData
            width: 15
            height: 15
            Rectangle {
                objectName: "formRing"
                anchors.centerIn: parent
                width: 15 + 2.5
                height: width
                radius: width / 2
                color: "transparent"
                border.width: 2.5
                border.color: cell.modelData ? Theme.green : Theme.red
            }
        }
    }
}
