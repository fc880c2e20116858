// Not bound: Qt 6.4's Loader cannot make a bound component ("outside its creation context"),
// and the hover card loads its card; the card reads this file's ids with the unqualified check off.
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
        // qmllint disable unqualified
        card: Component {
            ColumnLayout {
                objectName: "changesCard"
                spacing: 6
                Repeater {
                    model: overflow.changes
                    ChangeRow { required property var model; change: model }
                }
            }
        }
        // qmllint enable unqualified
    }
}
