pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build's columns while it loads: the loading text over skeleton bars in the columns' widths
// (the matchups column only in champion select; the runes and skills column takes the rest).
ColumnLayout {
    id: placeholder
    objectName: "buildPlaceholder"
    property bool champSelectColumns: true
    property var widths: ({ matchups: 272, items: 320 })
    property string text

    spacing: 12

    PlainText {
        Layout.fillWidth: true
        text: placeholder.text
        font: Theme.calloutFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    RowLayout {
        objectName: "skeletonColumns"
        Layout.fillWidth: true
        spacing: 14
        component Bars: ColumnLayout {
            id: bars
            property list<real> heights
            spacing: 12
            Layout.alignment: Qt.AlignTop
            Repeater {
                model: bars.heights
                Skeleton {
                    required property real modelData
                    Layout.fillWidth: true
                    implicitHeight: modelData
                    radius: 16
                }
            }
        }
        Bars {
            objectName: "skeletonMatchups"
            visible: placeholder.champSelectColumns
            heights: [104, 150, 130]
            Layout.fillWidth: false
            Layout.preferredWidth: placeholder.widths.matchups
        }
        Bars {
            objectName: "skeletonRunes"
            heights: [250, 180]
            Layout.fillWidth: true
        }
        Bars {
            objectName: "skeletonItems"
            heights: [70, 60, 170, 56]
            Layout.fillWidth: false
            Layout.preferredWidth: placeholder.widths.items
        }
    }
}
