pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The header row of a list section, 30 high: the tier mark (an 8 square with corners of 2) and
// the upper-cased title, on a ground that covers the rows scrolling under it. The list lays a
// 30 high gap in its place and stands this over its rows, so that it can keep it at its top
// while the section's rows scroll under it.
Rectangle {
    id: header
    objectName: "sectionHeader"
    property string title
    property var tier: null
    property color ground: Theme.skin === "b" ? "transparent" : Theme.background

    height: 30
    z: 1
    color: header.ground

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8
        Rectangle {
            objectName: "tierMark"
            visible: header.tier !== null && header.tier !== undefined && header.tier >= 0
            implicitWidth: 8
            implicitHeight: 8
            radius: 2
            color: Theme.tier(header.tier || 0).fill
        }
        PlainText {
            objectName: "sectionTitle"
            Layout.fillWidth: true
            text: header.title.toUpperCase()
            font.family: Theme.family
            font.pixelSize: 11
            font.weight: Font.Bold
            font.letterSpacing: 0.6
            color: Theme.textSecondary
            // Shrinks to 0.8 of its size before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            elide: Text.ElideRight
        }
    }
}
