import QtQuick
import QtQuick.Layouts
import Tovlin

// One candidate build (a choice record of kind "pick" or "own"): its title over its sub line,
// the win-rate chip in its tone; on the raised ground with a lavender edge while it is the
// shown build; faded rows cannot be clicked. Its note, if any, follows indented.
ColumnLayout {
    id: choice
    property var choice: ({})
    property bool selectable: true
    signal chosen()

    spacing: 2
    opacity: choice.choice.faded ? 0.45 : 1

    Item {
        objectName: "choice." + (choice.choice.key || "")
        Layout.fillWidth: true
        implicitHeight: Math.max(48, label.implicitHeight)
        enabled: !choice.choice.faded
        Accessible.role: Accessible.Button
        Accessible.name: choice.choice.title || ""
        Accessible.selected: choice.selectable && !!choice.choice.on
        Accessible.onPressAction: choice.chosen()

        SelectedGround { anchors.fill: parent; on: choice.selectable && !!choice.choice.on }
        RowLayout {
            id: label
            anchors.fill: parent
            spacing: 8
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                PlainText {
                    Layout.fillWidth: true
                    text: choice.choice.title || ""
                    font.family: Theme.family
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }
                PlainText {
                    visible: text.length > 0
                    Layout.fillWidth: true
                    text: choice.choice.sub || ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                }
            }
            RateChip {
                visible: !!choice.choice.rate
                rate: choice.choice.rate || ""
                tone: choice.choice.tone || ""
            }
        }
        HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
        HelpTip { shown: hover.hovered; text: choice.choice.help || "" }
        TapHandler { onTapped: choice.chosen() }
    }
    PlainText {
        visible: text.length > 0
        Layout.fillWidth: true
        Layout.leftMargin: 12
        text: choice.choice.note || ""
        font: Theme.captionFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
