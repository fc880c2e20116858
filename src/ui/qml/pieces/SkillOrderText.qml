pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A skill order: its label with a colon, then the keys joined by " › " in the monospace face.
Row {
    id: order
    property string label
    property var keys: []
    property color color: Theme.text
    property color labelColor: order.color
    property font labelFont: Theme.captionFont
    spacing: 4
    PlainText {
        text: order.label + ":"
        font: order.labelFont
        color: order.labelColor
        anchors.baseline: keysText.baseline
    }
    PlainText {
        id: keysText
        text: (order.keys || []).join(" › ")
        font.family: Theme.monoFamily
        font.pixelSize: 12
        font.weight: Font.Bold
        color: order.color
    }
}
