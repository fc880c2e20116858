pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The champion notes (a notes record): one field per note. A note is written 500 ms after the
// last key, when its field loses focus and when the view goes away; it is held to the
// builders' limit, and the count shows once the limit is near.
Card {
    flat: true
    id: root
    property var notes: ({})
    signal write(string key, string text)

    spacing: 10
    readonly property int max: notes.max > 0 ? notes.max : 2000

    // The text cut to `max` UTF-16 units without splitting a surrogate pair.
    function capped(text) {
        if (text.length <= max) return text
        var end = max
        var code = text.charCodeAt(end)
        if (code >= 0xDC00 && code <= 0xDFFF) end -= 1
        return text.substring(0, end)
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
                property string pending: ""
                property bool dirty: false
                width: noteFields.width
                spacing: 4

                function flush() {
                    if (!dirty) return
                    dirty = false
                    root.write(model.key, pending)
                }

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
                            if (kept === field.model.text && !field.dirty) return
                            field.pending = kept
                            field.dirty = true
                            settle.restart()
                        }
                        onActiveFocusChanged: if (!activeFocus) { settle.stop(); field.flush() }
                        Accessible.name: field.model.label
                    }
                }
                // The tree's text comes back in only while the field is not being edited.
                Connections {
                    target: field
                    function onModelChanged() {
                        if (!area.activeFocus && !field.dirty && area.text !== field.model.text) area.text = field.model.text
                    }
                }
                PlainText {
                    objectName: "noteCount_" + field.model.key
                    visible: area.length >= root.max * 0.9
                    text: area.length + " / " + root.max
                    font: Theme.captionFont
                    color: area.length >= root.max ? Theme.red : Theme.textSecondary
                    Layout.alignment: Qt.AlignRight
                }
                Timer { id: settle; interval: 500; onTriggered: field.flush() }
                Connections {
                    target: Qt.application
                    function onAboutToQuit() { field.flush() }
                }
                Component.onDestruction: flush()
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
