pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The player's team in an ARAM champion select (a team record): its title and one row per
// seat, the champion's icon and name with the player's name, the player's own seat ringed.
Item {
    id: column
    property var team: ({})

    implicitHeight: rows.implicitHeight + 28

    Panel { anchors.fill: parent }
    ColumnLayout {
        id: rows
        x: 14
        y: 14
        width: column.width - 28
        spacing: 10
        SectionLabel { title: column.team.title || ""; color: Theme.textSecondary }
        Repeater {
            model: column.team.slots || null
            RowLayout {
                required property var model
                objectName: "aramSeat"
                Layout.fillWidth: true
                spacing: 10
                Item {
                    implicitWidth: 32
                    implicitHeight: 32
                    Icon { anchors.fill: parent; size: 32; round: true; source: model.icon || "" }
                    Rectangle {
                        anchors.fill: parent
                        radius: 16
                        color: "transparent"
                        border.width: model.mine ? 2 : 1
                        border.color: model.mine ? Theme.lavender : Theme.line
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    PlainText {
                        text: model.name
                        font: Theme.headlineFont
                        color: model.mine ? Theme.lavender : Theme.text
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    PlainText {
                        visible: text.length > 0
                        text: model.player || ""
                        font: Theme.captionFont
                        color: Theme.textSecondary
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }
}
