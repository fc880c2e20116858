pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One candidate build (a choice record of kind "pick" or "own"): its title over its sub line,
// the win-rate chip in its tone; on the raised ground with a lavender edge while it is the
// shown build; faded rows cannot be clicked. Its note, if any, follows indented.
ColumnLayout {
    id: row
    required property var choice
    property bool selectable: true
    readonly property string rate: choice?.rate ?? ""
    readonly property string note: choice?.note ?? ""
    signal chosen()

    spacing: 2
    opacity: choice?.faded === true ? 0.45 : 1

    Item {
        objectName: "choice." + (row.choice?.key ?? "")
        Layout.fillWidth: true
        implicitHeight: Math.max(48, label.implicitHeight)
        enabled: !(row.choice?.faded ?? false)
        Accessible.role: Accessible.Button
        Accessible.name: row.choice?.title ?? ""
        Accessible.selected: row.selectable && (row.choice?.on ?? false)
        Accessible.onPressAction: row.chosen()

        SelectedGround { anchors.fill: parent; on: row.selectable && (row.choice?.on ?? false) }
        RowLayout {
            id: label
            anchors.fill: parent
            spacing: 8
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                PlainText {
                    Layout.fillWidth: true
                    text: row.choice?.title ?? ""
                    font.family: Theme.calloutFont.family
                    font.pixelSize: Theme.calloutFont.pixelSize
                    font.weight: Font.Bold
                    wrapMode: Text.Wrap
                }
                PlainText {
                    visible: text.length > 0
                    Layout.fillWidth: true
                    text: row.choice?.sub ?? ""
                    font: Theme.subheadlineFont
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
            RateChip {
                visible: row.rate.length > 0
                rate: row.rate
                tone: row.choice?.tone ?? ""
            }
        }
        HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
        HelpTip { shown: hover.hovered; text: row.choice?.help ?? "" }
        TapHandler { onTapped: row.chosen() }
    }
    PlainText {
        visible: text.length > 0
        Layout.fillWidth: true
        Layout.leftMargin: 12
        text: row.note
        font: Theme.subheadlineFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
