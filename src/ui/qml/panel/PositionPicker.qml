pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A segmented picker of the five positions in their fixed order; `lane` is the one chosen,
// and a click on another asks for it.
Rectangle {
    id: picker
    property string lane
    // The labels by lane (a list of labelled records); without them the lanes' names.
    property var labels: null
    signal chosen(string lane)
    readonly property list<string> lanes: ["top", "jungle", "mid", "adc", "support"]

    function label(lane) {
        const i = labels ? labels.indexOf(lane) : -1
        if (i >= 0) return labels.get(i).title
        return Texts.laneName(lane)
    }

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
            model: picker.lanes
            Rectangle {
                id: segment
                required property string modelData
                readonly property bool current: picker.lane === modelData
                objectName: "lane." + modelData
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitWidth: label.implicitWidth + 16
                radius: 5
                color: current ? Theme.raised : "transparent"
                Accessible.role: Accessible.PageTab
                Accessible.name: label.text
                Accessible.selected: current
                Accessible.onPressAction: if (!segment.current) picker.chosen(segment.modelData)
                PlainText {
                    id: label
                    anchors.centerIn: parent
                    text: picker.label(segment.modelData)
                    font.family: Theme.family
                    font.pixelSize: 11
                    font.weight: segment.current ? Font.DemiBold : Font.Normal
                    color: segment.current ? Theme.text : Theme.textSecondary
                }
                TapHandler { onTapped: if (!segment.current) picker.chosen(segment.modelData) }
            }
        }
    }
}
