import QtQuick
import QtQuick.Layouts
import Tovlin

// The position's figures (a header record's stats): win rate in its tone, pick rate and games,
// each with its label and a bar 110 wide (none under the games); without figures the
// main-position note on a card row; nothing without either.
Item {
    id: tiles
    objectName: "rateTiles"
    property var header: ({})
    readonly property int count: header && header.stats ? header.stats.count : 0
    readonly property string offRole: header && header.offRole ? header.offRole : ""

    visible: count > 0 || offRole.length > 0
    implicitWidth: count > 0 ? row.implicitWidth : note.implicitWidth
    implicitHeight: count > 0 ? row.implicitHeight : note.implicitHeight

    RowLayout {
        id: row
        visible: tiles.count > 0
        spacing: 28
        Repeater {
            model: tiles.count > 0 ? tiles.header.stats : null
            ColumnLayout {
                required property var model
                required property int index
                readonly property color valueColor: index === 0 ? Theme.tone(model.tone) : Theme.text
                spacing: 2
                Accessible.role: Accessible.StaticText
                Accessible.name: model.label + ": " + model.value
                PlainText { text: model.value; font: Theme.bigNumberFont; color: parent.valueColor; Accessible.ignored: true }
                PlainText { text: model.label; font: Theme.captionFont; color: Theme.textSecondary; Accessible.ignored: true }
                Item {
                    implicitWidth: 110
                    implicitHeight: 6
                    RateFill {
                        visible: model.bar !== null && model.bar !== undefined
                        y: 3
                        width: 110
                        implicitHeight: index === 0 ? 3 : 2
                        fill: model.bar || 0
                        fillColor: index === 0 ? parent.parent.valueColor : Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.5)
                    }
                }
            }
        }
    }
    CardRow {
        id: note
        objectName: "offRoleNote"
        visible: tiles.count === 0 && tiles.offRole.length > 0
        PlainText {
            width: Math.min(implicitWidth, 320)
            text: tiles.offRole
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
    }
}
