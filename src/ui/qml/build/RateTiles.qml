pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The position's figures (a header record's stats): win rate in its tone, pick rate and games,
// each with its label and a bar 110 wide (none under the games); without figures the
// main-position note on a card row; nothing without either.
Item {
    id: tiles
    objectName: "rateTiles"
    property var header: null
    readonly property int count: header?.stats.count ?? 0
    readonly property string offRole: header?.offRole ?? ""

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
                id: stat
                required property int index
                required property string value
                required property string label
                required property var tone
                required property var bar
                readonly property color valueColor: index === 0 ? Theme.tone(tone) : Theme.text
                spacing: 2
                Accessible.role: Accessible.StaticText
                Accessible.name: label + ": " + value
                PlainText { text: stat.value; font: Theme.bigNumberFont; color: stat.valueColor; Accessible.ignored: true }
                PlainText { text: stat.label; font: Theme.subheadlineFont; color: Theme.textSecondary; Accessible.ignored: true }
                Item {
                    implicitWidth: 110
                    implicitHeight: 6
                    RateFill {
                        visible: stat.bar !== null
                        y: 3
                        width: 110
                        implicitHeight: stat.index === 0 ? 3 : 2
                        fill: stat.bar ?? 0
                        fillColor: stat.index === 0 ? stat.valueColor : Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.5)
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
            font: Theme.calloutFont
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
    }
}
