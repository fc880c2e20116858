pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The champion notes (a notes record): one field per note, written on every change of its text.
// A note is held to the most characters the shell takes in one (`notes.max`, counted by code
// point), and the count shows once that is near.
Card {
    id: root
    property var notes: ({})
    signal write(string key, string text)

    spacing: 10
    readonly property int max: notes.max > 0 ? notes.max : 2000

    // The number of characters (code points) of a text.
    function characters(text) {
        let count = 0
        for (let i = 0; i < text.length; ++i) {
            const code = text.charCodeAt(i)
            if (code < 0xDC00 || code > 0xDFFF || i === 0 || text.charCodeAt(i - 1) < 0xD800 || text.charCodeAt(i - 1) > 0xDBFF)
                ++count
        }
        return count
    }
    // The text cut to `max` characters, a surrogate pair kept whole.
    function capped(text) {
        if (text.length <= max) return text
        let count = 0
        for (let i = 0; i < text.length; ++i) {
            const code = text.charCodeAt(i)
            const pair = code >= 0xD800 && code <= 0xDBFF && i + 1 < text.length
                         && text.charCodeAt(i + 1) >= 0xDC00 && text.charCodeAt(i + 1) <= 0xDFFF
            if (count === max) return text.substring(0, i)
            ++count
            if (pair) ++i
        }
        return text
    }

    PlainText {
        objectName: "notesTitle"
        text: (root.notes.title || "").toUpperCase()
        renderType: Text.NativeRendering
        font: FontWidths.expanded(Qt.font({ family: Theme.family, pixelSize: 11, weight: Font.Bold, letterSpacing: 0.6 }))
        color: Theme.textSecondary
    }
    // In a positioner: the rows go with their data without a layout arranging them.
    Column {
        id: noteFields
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: 10
        Repeater {
            id: fields
            model: root.notes.fields || null
            ColumnLayout {
                id: field
                required property var model
                // What was last written, until the tree brings it back.
                property string written: field.model.text
                width: noteFields.width
                spacing: 4

                PlainText { text: field.model.label; font.pixelSize: 12; font.weight: Font.Bold }
                FontMetrics { id: lines; font: Theme.bodyFont }
                // One line while short, growing to four, then scrolling.
                ScrollView {
                    id: scroller
                    objectName: "noteScroll_" + field.model.key
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.min(area.implicitHeight, area.topPadding + area.bottomPadding + 4 * lines.lineSpacing)
                    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                    TextArea {
                        id: area
                        objectName: "note_" + field.model.key
                        wrapMode: TextEdit.Wrap
                        placeholderText: root.notes.placeholder || ""
                        placeholderTextColor: Theme.textFaint
                        PlainPlaceholder {}
                        color: Theme.text
                        font: Theme.bodyFont
                        background: Rectangle { radius: 10; color: Theme.well; border.color: area.activeFocus ? Theme.lavender : Theme.line }
                        Component.onCompleted: text = field.model.text
                        onTextChanged: {
                            const kept = root.capped(text)
                            if (kept !== text) {
                                const at = Math.min(cursorPosition, kept.length)
                                text = kept
                                cursorPosition = at
                                return
                            }
                            if (kept === field.written) return
                            field.written = kept
                            root.write(field.model.key, kept)
                        }
                        Accessible.name: field.model.label
                    }
                }
                // The tree's text comes back in only while the field is not being edited.
                Connections {
                    target: field
                    function onModelChanged() {
                        field.written = field.model.text
                        if (!area.activeFocus && area.text !== field.model.text) area.text = field.model.text
                    }
                }
                PlainText {
                    objectName: "noteCount_" + field.model.key
                    readonly property int used: root.characters(area.text)
                    visible: used >= root.max * 0.9
                    text: used + " / " + root.max
                    font: Theme.captionFont
                    color: used >= root.max ? Theme.red : Theme.textSecondary
                    Layout.alignment: Qt.AlignRight
                }
            }
        }
    }
    PlainText {
        visible: text.length > 0
        text: root.notes.local || ""
        font: Theme.captionFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
