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
                // A narrow row shows what its padding leaves, its name cut first.
                clip: true
                readonly property bool cutAllowed: true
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
                        Layout.preferredWidth: 24
                        Layout.minimumWidth: 24
                    }
                    PlainText {
                        text: Icons.glyph("sparkle")
                        font.family: Icons.family
                        font.pixelSize: 14
                        color: Theme.textSecondary
                        Accessible.ignored: true
                    }
                    PlainText {
                        id: name
                        text: row.model.name
                        // One line at most; cut, the row's hover help leads with it.
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                    }
                }
                HoverHandler { id: hover }
                // Its text; where the name is cut, led by the whole name.
                HelpTip {
                    objectName: "augmentTip"
                    shown: hover.hovered
                    text: !name.truncated ? row.model.text
                          : row.model.text.length > 0 ? row.model.name + "\n" + row.model.text : row.model.name
                }
            }
        }
    }
    Note { objectName: "augmentsNote"; text: list.augments?.note ?? ""; font: Theme.captionFont }
    PlainText {
        visible: text.length > 0
        text: list.augments?.failed || ""
        font: Theme.captionFont
        color: Theme.red
    }
}
