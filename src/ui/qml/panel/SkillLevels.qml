pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A build's skill order (a build record's `levels`, one key per level) over at most `levels`
// levels: the level number over the key raised at it.
Flow {
    id: order
    property var build: null
    property int levels: 24
    readonly property list<string> keys: (build?.levels ?? []).slice(0, Math.max(1, levels))

    spacing: 2

    Repeater {
        model: order.keys
        Rectangle {
            id: level
            required property string modelData
            required property int index
            width: 18
            height: 34
            radius: 4
            color: modelData === "R" ? Theme.lavenderDeep : Theme.well
            Accessible.role: Accessible.StaticText
            Accessible.name: (index + 1) + ": " + modelData
            Column {
                anchors.centerIn: parent
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: String(level.index + 1)
                    font: Theme.badgeFont
                    color: Theme.textTertiary
                }
                PlainText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: level.modelData
                    font: Theme.clockFont
                    color: level.modelData === "R" ? Theme.lavender : Theme.text
                }
            }
        }
    }
}
