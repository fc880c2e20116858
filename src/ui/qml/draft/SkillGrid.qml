import QtQuick

// The skill grid of a build's skill order (stand-in until the real view lands).
Item {
    property var order: []
    property int taken: 0
    property bool next: false
    property real cellSize: 24
    property string label
    property var abilities: null
}
