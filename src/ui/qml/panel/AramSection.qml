pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A section of the ARAM step: its title, with an optional hint at the right (red while
// `failed`), over its content, on a card of the given ground (padding 12, radius 16).
Item {
    id: section
    property string title
    property string hint
    property bool failed: false
    property color ground: Theme.card
    default property alias content: body.data

    implicitHeight: column.implicitHeight + 24

    Panel { anchors.fill: parent; ground: section.ground }
    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: section.width - 24
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            SectionLabel {
                title: section.title
                color: Theme.textSecondary
                Layout.fillWidth: true
                elide: Text.ElideRight
            }
            PlainText {
                objectName: "sectionHint"
                visible: text.length > 0
                text: section.hint
                font: Theme.captionFont
                color: section.failed ? Theme.red : Theme.textSecondary
                Layout.leftMargin: 4
            }
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: 6
        }
    }
}
