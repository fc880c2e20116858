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
    // The width its title line needs beside its hint, with its padding; the content may ask
    // for more through `contentNeeds`.
    property real contentNeeds: 0
    readonly property real needed: Math.max(label.implicitWidth + (section.hint.length > 0 ? 12 + hintText.implicitWidth : 0),
                                            contentNeeds) + 2 * insetX

    // As wide as its place: the content asks for no width of its own.
    implicitWidth: 0
    padding: 12
    spacing: 6

    RowLayout {
        Layout.fillWidth: true
        spacing: 8
        SectionLabel {
            id: label
            title: section.heading
            color: Theme.textSecondary
            Layout.fillWidth: true
            elide: Text.ElideRight
        }
        PlainText {
            id: hintText
            objectName: "sectionHint"
            visible: text.length > 0
            text: section.hint
            font: Theme.captionFont
            color: section.failed ? Theme.red : Theme.textSecondary
            Layout.leftMargin: 4
        }
    }
}
