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

    // One line: the title at its one-line size, a gap of at least 20 (8, a spacer of 4, 8) and
    // the hint at the right. Where both do not fit, the hint gives way: cut, with its whole text
    // as help; the title is cut (with its help) only where it alone is wider than the line.
    Item {
        id: titleLine
        objectName: "sectionTitleLine"
        readonly property bool hinted: section.hint.length > 0
        readonly property real gap: 20
        Layout.fillWidth: true
        implicitHeight: Math.max(label.height, hinted ? hintText.height : 0)
        // The one-line widths, apart from the cut texts' own.
        SectionLabel { id: labelMeasure; visible: false; title: section.heading }
        PlainText { id: hintMeasure; visible: false; text: section.hint; font: Theme.captionFont }
        SectionLabel {
            id: label
            objectName: "sectionTitle"
            y: (titleLine.height - height) / 2
            width: Math.max(0, Math.min(labelMeasure.implicitWidth, titleLine.width))
            elide: Text.ElideRight
            title: section.heading
            color: Theme.textSecondary
            HoverHandler { id: labelHover; enabled: label.truncated }
            HelpTip { shown: labelHover.hovered && label.truncated; text: section.heading }
        }
        PlainText {
            id: hintText
            objectName: "sectionHint"
            // No sliver where the title leaves it nothing.
            visible: titleLine.hinted && width >= 1
            y: (titleLine.height - height) / 2
            width: Math.max(0, Math.min(hintMeasure.implicitWidth, titleLine.width - label.width - titleLine.gap))
            x: titleLine.width - width
            maximumLineCount: 1
            elide: Text.ElideRight
            text: section.hint
            font: Theme.captionFont
            color: section.failed ? Theme.red : Theme.textSecondary
            HoverHandler { id: hintHover; enabled: hintText.truncated }
            HelpTip { shown: hintHover.hovered && hintText.truncated; text: section.hint }
        }
    }
}
