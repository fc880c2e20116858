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

    // One line: the title, a gap of at least 20 (8, a spacer of 4, 8) and the hint at the right.
    // Short of room, each wraps in its own place (the hint in at most half the line).
    Item {
        id: titleLine
        objectName: "sectionTitleLine"
        readonly property bool hinted: section.hint.length > 0
        readonly property real gap: 20
        readonly property real hintWidth: hinted ? Math.min(hintMeasure.implicitWidth,
            Math.max(width / 2, width - gap - labelMeasure.implicitWidth)) : 0
        // Where the title would get less than half its one-line width, the hint goes under it.
        readonly property bool beside: !hinted || width - gap - hintWidth >= labelMeasure.implicitWidth / 2
        Layout.fillWidth: true
        implicitHeight: beside ? Math.max(label.height, hinted ? hintText.height : 0) : label.height + 4 + hintText.height
        // The one-line widths, apart from the wrapped texts' own.
        SectionLabel { id: labelMeasure; visible: false; title: section.heading }
        PlainText { id: hintMeasure; visible: false; text: section.hint; font: Theme.captionFont }
        SectionLabel {
            id: label
            y: titleLine.beside ? (titleLine.height - height) / 2 : 0
            width: Math.max(0, Math.min(labelMeasure.implicitWidth, titleLine.width - (titleLine.hinted && titleLine.beside ? titleLine.gap + titleLine.hintWidth : 0)))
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
            width: titleLine.beside ? titleLine.hintWidth : Math.min(hintMeasure.implicitWidth, titleLine.width)
            wrapMode: Text.Wrap
            horizontalAlignment: titleLine.beside ? Text.AlignRight : Text.AlignLeft
            text: section.hint
            font: Theme.captionFont
            color: section.failed ? Theme.red : Theme.textSecondary
        }
    }
}
