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
        Rectangle {
            required property bool modelData
            width: 15
            height: 15
            radius: 7.5
            color: "transparent"
            border.width: 2.5
            border.color: modelData ? Theme.green : Theme.red
        }
    }
}
