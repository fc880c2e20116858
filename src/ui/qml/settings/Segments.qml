pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A segmented choice: one segment per option, the current one raised.
Rectangle {
    id: segments
    property KeyedListModel options: null
    property string current
    signal chosen(string key)

    implicitWidth: row.implicitWidth + 4
    implicitHeight: row.implicitHeight + 4
    radius: 8
    color: Theme.well
    border.color: Theme.line
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.List

    RowLayout {
        id: row
        x: 2
        y: 2
        spacing: 2
        Repeater {
            model: segments.options
            Rectangle {
                id: segment
                required property string key
                required property string title
                objectName: "option." + segment.key
                readonly property bool isCurrent: segment.key === segments.current
                implicitWidth: label.implicitWidth + 24
                implicitHeight: 26
                radius: 6
                color: segment.isCurrent ? Theme.selected : (hover.hovered && segments.enabled ? Theme.wellRaised : "transparent")
                Accessible.role: Accessible.RadioButton
                Accessible.name: segment.title
                Accessible.checked: segment.isCurrent
                Accessible.onPressAction: segment.choose()
                function choose() { if (segments.enabled && !segment.isCurrent) segments.chosen(segment.key) }
                PlainText {
                    id: label
                    anchors.centerIn: parent
                    text: segment.title
                    font.family: Theme.family
                    font.pixelSize: 13
                    font.weight: segment.isCurrent ? Font.DemiBold : Font.Normal
                    color: segment.isCurrent ? Theme.text : Theme.textSecondary
                }
                HoverHandler { id: hover }
                TapHandler { onTapped: segment.choose() }
            }
        }
    }
}
