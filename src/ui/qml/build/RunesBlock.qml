pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build's runes: the very-little-data warning when OP.GG has few games of it, then the
// "Runes" section with the page's figures, or, for a page edited by hand, what it still lacks
// (or "edited by hand") with Reset, over the rune page editor.
ColumnLayout {
    id: block
    objectName: "runesBlock"
    property var page: ({})
    property var panel: null
    property bool large: false
    readonly property var runes: page.runes ?? null
    readonly property var edit: runes?.edit ?? null
    readonly property string editedText: edit?.edited ?? ""
    readonly property bool edited: editedText.length > 0

    spacing: 12

    // The warning box: its lead up to the first colon in bold.
    Rectangle {
        id: lowBox
        objectName: "veryLowData"
        visible: lowBox.whole.length > 0
        Layout.fillWidth: true
        implicitHeight: warning.implicitHeight + 16
        radius: 8
        color: Theme.raised
        border.width: 1
        border.color: Theme.lavenderDeep
        readonly property string whole: block.page.veryLow ?? ""
        readonly property int colon: whole.indexOf(":")
        // Word by word, so the lead can be bold and the whole still wraps as one paragraph.
        Flow {
            id: warning
            x: 12
            y: 8
            width: lowBox.width - 24
            spacing: 0
            Repeater {
                model: block.words(lowBox.whole, lowBox.colon)
                PlainText {
                    required property var modelData
                    text: modelData.text + " "
                    font.family: Theme.calloutFont.family
                    font.pixelSize: Theme.calloutFont.pixelSize
                    font.weight: modelData.lead ? Font.Bold : Font.Normal
                    color: modelData.lead ? Theme.text : Theme.textSecondary
                }
            }
        }
    }
    BuildSection {
        Layout.fillWidth: true
        title: Texts.label("build.runes")
        titleColor: Theme.lavender
        numbers: block.page.numbers?.runes ?? null
        trailing: block.edited ? editControls : null

        RunePageEditor {
            Layout.fillWidth: true
            runes: block.runes
            build: block.page.build ?? null
            large: block.large
            panel: block.panel
        }
    }
    Component {
        id: editControls
        RowLayout {
            objectName: "runesEdited"
            spacing: 8
            PlainText {
                id: editedNote
                objectName: "runesEditedText"
                text: block.editedText
                // The system face at 12 on one line, cut at its end where the header is short;
                // its help then reads it whole.
                font: Theme.captionFont
                color: Theme.textSecondary
                maximumLineCount: 1
                elide: Text.ElideRight
                // Its whole width from the metrics: an elided text's implicit width follows the
                // elision in a layout.
                TextMetrics { id: editedWidth; font: editedNote.font; text: editedNote.text }
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.preferredWidth: Math.ceil(editedWidth.advanceWidth)
                Layout.maximumWidth: Math.ceil(editedWidth.advanceWidth)
                HoverHandler { id: editedHover }
                HelpTip { shown: editedHover.hovered && editedNote.truncated; text: editedNote.text }
            }
            SecondaryButton {
                objectName: "runesReset"
                leftPadding: 12
                rightPadding: 12
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                text: block.edit?.reset ?? ""
                onClicked: if (block.panel) block.panel.run("runes", { key: "reset" })
                HoverHandler { id: resetHover }
                HelpTip { shown: resetHover.hovered; text: block.edit?.resetHelp ?? "" }
            }
        }
    }

    // The words of a text, those through its first colon marked as its lead.
    function words(text, colon) {
        const out = []
        let at = 0
        for (const word of text.split(" ")) {
            if (word.length > 0) out.push({ text: word, lead: colon >= 0 && at <= colon })
            at += word.length + 1
        }
        return out
    }
}
