pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The champion's ARAM augments (an augments record) in popularity order, two to a row: the
// rank, a spark and the name, with the augment's text as help; the note under them, and the
// failure line when OP.GG did not answer.
ColumnLayout {
    id: list
    property var augments: null
    readonly property real cell: Math.max(10, (width - 12) / 2)
    // Rows too narrow for the rank, the spark and a name show the rank alone, the name then
    // heading the row's help.
    readonly property bool rankOnly: cell < 100

    spacing: 8

    Grid {
        objectName: "augmentGrid"
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 12
        rowSpacing: 8
        Repeater {
            model: list.augments?.rows ?? null
            Rectangle {
                id: row
                required property var model
                required property int index
                objectName: "augmentRow"
                width: list.cell
                implicitHeight: Math.max(36, name.implicitHeight + 12)
                radius: 8
                color: Theme.well
                Accessible.role: Accessible.StaticText
                Accessible.name: model.name
                Accessible.description: model.text
                RowLayout {
                    objectName: "augmentLine"
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    spacing: 8
                    PlainText {
                        text: (row.index + 1) + "."
                        font: Theme.headlineFont
                        color: Theme.lavender
                        Layout.preferredWidth: list.rankOnly ? -1 : 24
                        Layout.fillWidth: list.rankOnly
                    }
                    PlainText {
                        visible: !list.rankOnly
                        text: Icons.glyph("sparkle")
                        font.family: Icons.family
                        font.pixelSize: 14
                        color: Theme.textSecondary
                        Accessible.ignored: true
                    }
                    PlainText {
                        id: name
                        visible: !list.rankOnly
                        text: row.model.name
                        // One line at most; the whole text is the row's hover help.
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        readonly property bool cutAllowed: true
                        Layout.fillWidth: true
                    }
                }
                HoverHandler { id: hover }
                HelpTip { objectName: "augmentTip"; shown: hover.hovered; text: list.rankOnly ? [row.model.name, row.model.text].filter((t) => !!t).join("\n") : row.model.text }
            }
        }
    }
    Note { objectName: "augmentsNote"; text: list.augments?.note ?? "" }
    PlainText {
        visible: text.length > 0
        text: list.augments?.failed || ""
        font: Theme.captionFont
        color: Theme.red
    }
}
