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
    // Short of room, each wraps in its own place beside the other (the hint in at most half the
    // line, the title in what is left).
    Item {
        id: titleLine
        objectName: "sectionTitleLine"
        readonly property bool hinted: section.hint.length > 0
        readonly property real gap: 20
        readonly property real hintWidth: hinted ? Math.min(hintMeasure.implicitWidth,
            Math.max(width / 2, width - gap - labelMeasure.implicitWidth)) : 0
        Layout.fillWidth: true
        implicitHeight: Math.max(label.height, hinted ? hintText.height : 0)
        // The one-line widths, apart from the wrapped texts' own.
        SectionLabel { id: labelMeasure; visible: false; title: section.heading }
        PlainText { id: hintMeasure; visible: false; text: section.hint; font: Theme.captionFont }
        SectionLabel {
            id: label
            y: (titleLine.height - height) / 2
            width: Math.max(0, Math.min(labelMeasure.implicitWidth, titleLine.width - (titleLine.hinted ? titleLine.gap + titleLine.hintWidth : 0)))
            wrapMode: Text.Wrap
            title: section.heading
            color: Theme.textSecondary
        }
        PlainText {
            id: hintText
            objectName: "sectionHint"
            visible: titleLine.hinted
            x: titleLine.width - width
            y: (titleLine.height - height) / 2
            width: titleLine.hintWidth
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignRight
            text: section.hint
            font: Theme.captionFont
            color: section.failed ? Theme.red : Theme.textSecondary
        }
    }
}
