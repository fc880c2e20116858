pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The player's team in an ARAM champion select (a team record): its title and one row per
// seat, the champion's icon and name with the player's name, the player's own seat ringed.
Card {
    id: column
    property var team: ({})

    padding: 14
    spacing: 10
    titleStyle: "section"
    titleColor: Theme.textSecondary
    title: team.title || ""

    Repeater {
        model: column.team.slots || null
        RowLayout {
            id: seat
            required property string name
            required property var icon
            required property bool mine
            required property var player
            objectName: "aramSeat"
            Layout.fillWidth: true
            spacing: 10
            Item {
                implicitWidth: 32
                implicitHeight: 32
                Icon { anchors.fill: parent; size: 32; round: true; source: seat.icon || "" }
                Rectangle {
                    anchors.fill: parent
                    radius: 16
                    color: "transparent"
                    border.width: seat.mine ? 2 : 1
                    border.color: seat.mine ? Theme.lavender : Theme.line
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                PlainText {
                    text: seat.name
                    font: Theme.headlineFont
                    color: seat.mine ? Theme.lavender : Theme.text
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                PlainText {
                    visible: text.length > 0
                    text: seat.player || ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }
    }
}
