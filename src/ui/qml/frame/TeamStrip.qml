pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// Both teams as round portraits with "VS" between them.
RowLayout {
    id: teams
    property var strip: null
    spacing: 8

    component TeamRow: RowLayout {
        id: team
        property KeyedListModel slots: null
        property string title
        spacing: 4
        Accessible.role: Accessible.Grouping
        Accessible.name: team.title
        Repeater {
            model: team.slots
            delegate: Item {
                id: cell
                required property string label
                required property bool mine
                required property bool opponent
                required property bool locked
                required property var icon
                implicitWidth: 24
                implicitHeight: 24
                HelpTip { shown: hover.hovered; text: cell.label }
                Accessible.name: cell.label
                HoverHandler { id: hover }
                // A portrait coming or going fades, scaling from 0.9 (a fade alone under reduced
                // motion); the one going keeps its picture while it fades.
                property real appear: cell.icon ? 1 : 0
                Behavior on appear {
                    NumberAnimation {
                        duration: Theme.reduced ? 200 : 450
                        easing.type: Theme.reduced ? Easing.InOutQuad : Easing.OutCubic
                    }
                }
                property string picture: cell.icon ?? ""
                onIconChanged: if (cell.icon) cell.picture = cell.icon
                Icon {
                    objectName: "portrait"
                    visible: cell.appear > 0
                    size: 24
                    round: true
                    source: cell.picture
                    opacity: (cell.locked ? 1 : 0.45) * cell.appear
                    scale: Theme.reduced ? 1 : 0.9 + 0.1 * cell.appear
                }
                // The ring stroked on the portrait's circle: half of its line lies outside.
                Rectangle {
                    objectName: "portraitRing"
                    readonly property real line: cell.mine || cell.opponent ? 2 : 1
                    // Centred to the half point (anchors would round a 25-wide ring's place).
                    x: (24 - width) / 2
                    y: (24 - height) / 2
                    width: 24 + line
                    height: width
                    radius: width / 2
                    color: "transparent"
                    border.width: line
                    border.color: cell.mine ? Theme.lavender : (cell.opponent ? Theme.red : Theme.line)
                }
            }
        }
    }

    TeamRow {
        objectName: "ourTeam"
        slots: teams.strip?.ours ?? null
        title: teams.strip?.oursTitle ?? ""
    }
    PlainText {
        text: teams.strip?.versus ?? ""
        renderType: Text.NativeRendering
        font: Theme.labelFont
        color: Theme.textFaint
        Accessible.ignored: true
    }
    TeamRow {
        objectName: "theirTeam"
        slots: teams.strip?.theirs ?? null
        title: teams.strip?.theirsTitle ?? ""
    }
}
