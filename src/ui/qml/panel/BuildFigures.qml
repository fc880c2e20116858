pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The build's figures from a build header record, drawn as the build header draws them: the
// win rate in its tone, pick rate and games, each with its label and a bar of up to 110 (none
// under the games), the figures flowing onto further lines in a narrow column; without them,
// the off-role note.
Item {
    id: figures
    objectName: "buildFigures"
    property var header: null
    readonly property int count: header?.stats.count ?? 0
    readonly property string offRole: header?.offRole ?? ""

    visible: count > 0 || offRole.length > 0
    implicitHeight: count > 0 ? flow.implicitHeight : note.implicitHeight

    Flow {
        id: flow
        visible: figures.count > 0
        width: figures.width
        spacing: 28
        Repeater {
            model: figures.count > 0 ? figures.header.stats : null
            Column {
                id: stat
                required property int index
                required property string value
                required property string label
                required property var tone
                required property var bar
                readonly property color valueColor: index === 0 ? Theme.tone(tone) : Theme.text
                readonly property real barWidth: Math.min(110, figures.width)
                spacing: 2
                Accessible.role: Accessible.StaticText
                Accessible.name: label + ": " + value
                PlainText { text: stat.value; font: Theme.bigNumberFont; color: stat.valueColor; Accessible.ignored: true }
                PlainText { text: stat.label; font: Theme.captionFont; color: Theme.textSecondary; Accessible.ignored: true }
                Item {
                    width: stat.barWidth
                    height: 6
                    RateFill {
                        visible: stat.bar !== null
                        y: 3
                        width: stat.barWidth
                        implicitHeight: stat.index === 0 ? 3 : 2
                        fill: stat.bar ?? 0
                        fillColor: stat.index === 0 ? stat.valueColor : Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.5)
                    }
                }
            }
        }
    }
    PlainText {
        id: note
        objectName: "offRoleNote"
        visible: figures.count === 0 && figures.offRole.length > 0
        width: Math.min(implicitWidth, 320, figures.width)
        text: figures.offRole
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
