pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The chip counting the changes that do not fit; on hover or focus it lists every change.
OutlinedChip {
    id: overflow
    objectName: "changesOverflow"
    property KeyedListModel changes: null
    property int count: 0

    text: "+" + count
    activeFocusOnTab: true
    HoverCard {
        anchors.fill: overflow
        focusable: true
        card: Component {
            ColumnLayout {
                objectName: "changesCard"
                spacing: 6
                Repeater {
                    model: overflow.changes
                    ChangeRow { required property var model; Layout.fillWidth: true; change: model }
                }
            }
        }
    }
}
