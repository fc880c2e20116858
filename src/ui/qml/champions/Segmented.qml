pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A segmented picker over a keyed list of labelled entries (`key`, `title`); `current` is the
// chosen key, and a click on another entry asks for it.
Rectangle {
    id: picker
    property KeyedListModel entries: null
    property string current
    property var hidden: []
    // Shorter titles by key, in place of the entries' own.
    property var titles: ({})
    signal chosen(string key)

    implicitWidth: segments.implicitWidth + 4
    implicitHeight: 24
    radius: 7
    color: Theme.well
    border.width: 1
    border.color: Theme.line
    Accessible.role: Accessible.PageTabList

    RowLayout {
        id: segments
        anchors.fill: parent
        anchors.margins: 2
        spacing: 0
        Repeater {
            model: picker.entries
            Rectangle {
                id: segment
                required property string key
                required property string title
                readonly property bool on: picker.current === key
                readonly property string shownTitle: picker.titles[key] || title
                objectName: "segment." + key
                visible: picker.hidden.indexOf(key) < 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitWidth: label.implicitWidth + 14
                radius: 5
                color: on ? Theme.raised : "transparent"
                Accessible.role: Accessible.PageTab
                Accessible.name: segment.shownTitle
                Accessible.selected: on
                Accessible.onPressAction: if (!segment.on) picker.chosen(segment.key)
                PlainText {
                    id: label
                    anchors.centerIn: parent
                    text: segment.shownTitle
                    font.family: Theme.family
                    font.pixelSize: 11
                    font.weight: segment.on ? Font.DemiBold : Font.Normal
                    color: segment.on ? Theme.text : Theme.textSecondary
                }
                TapHandler { onTapped: if (!segment.on) picker.chosen(segment.key) }
            }
        }
    }
}
