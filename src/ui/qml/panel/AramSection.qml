pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A section of the ARAM step: its title, with an optional hint at the right (red while
// `failed`), over its content, on a card of the given ground (padding 12, radius 16).
Card {
    id: section
    property string heading
    property string hint
    property bool failed: false
    // As wide as its place: the content asks for no width of its own.
    implicitWidth: 0
    padding: 12
    spacing: 6

    // The title with the hint at its right while both fit on one line; else the hint under
    // it. Both wrap rather than being cut in a narrow column.
    Item {
        id: titleLine
        objectName: "sectionTitleLine"
        readonly property bool hinted: section.hint.length > 0
        readonly property bool beside: !hinted || label.implicitWidth + 12 + hintText.implicitWidth <= width
        Layout.fillWidth: true
        implicitHeight: beside ? Math.max(label.height, hinted ? hintText.height : 0) : label.height + 4 + hintText.height
        SectionLabel {
            id: label
            y: titleLine.beside ? (titleLine.height - height) / 2 : 0
            width: Math.min(implicitWidth, titleLine.width)
            wrapMode: Text.Wrap
            title: section.heading
            color: Theme.textSecondary
        }
        PlainText {
            id: hintText
            objectName: "sectionHint"
            visible: titleLine.hinted
            x: titleLine.beside ? titleLine.width - width : 0
            y: titleLine.beside ? (titleLine.height - height) / 2 : label.height + 4
            width: Math.min(implicitWidth, titleLine.width)
            wrapMode: Text.Wrap
            text: section.hint
            font: Theme.captionFont
            color: section.failed ? Theme.red : Theme.textSecondary
        }
    }
}
