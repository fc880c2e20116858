pragma ComponentBehavior: Bound
import QtQuick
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
        panelLook: true
        // The rows in a positioner, each the card's width: lines of a layout made while the
        // card opens kept their first (wrapped, taller) arrangement.
        card: Component {
            Item {
                objectName: "changesCard"
                implicitWidth: {
                    let w = 0
                    for (let i = 0; i < rows.count; ++i) {
                        const r = rows.itemAt(i)
                        if (r) w = Math.max(w, r.implicitWidth)
                    }
                    return w
                }
                implicitHeight: lines.height
                Column {
                    id: lines
                    width: parent.width
                    spacing: 6
                    Repeater {
                        id: rows
                        model: overflow.changes
                        ChangeRow { required property var model; width: lines.width; change: model }
                    }
                }
            }
        }
    }
}
