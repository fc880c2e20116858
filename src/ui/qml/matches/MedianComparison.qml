pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// This game against the player's median (a versus record): one cell per figure with this
// game's value, the median and an arrow, green when better and red when worse.
ColumnLayout {
    id: root
    property var versus: ({})
    spacing: 8

    RowLayout {
        spacing: 10
        PlainText { text: root.versus.title || ""; font: Theme.headlineFont }
        PlainText { text: root.versus.sub || ""; font: Theme.captionFont; color: Theme.textSecondary; Layout.fillWidth: true; elide: Text.ElideRight }
    }
    Flow {
        Layout.fillWidth: true
        spacing: 10
        Repeater {
            model: root.versus.cells || null
            Rectangle {
                id: cellBox
                required property var model
                objectName: "versusCell"
                width: 150
                height: cell.implicitHeight + 20
                radius: 12
                color: Theme.well
                ColumnLayout {
                    id: cell
                    x: 10; y: 10
                    width: parent.width - 20
                    spacing: 2
                    PlainText { text: cellBox.model.title; font: Theme.captionFont; color: Theme.textSecondary; elide: Text.ElideRight; Layout.fillWidth: true }
                    RowLayout {
                        spacing: 6
                        PlainText { text: cellBox.model.now; font: Theme.numberFont }
                        PlainText {
                            visible: cellBox.model.up !== null && cellBox.model.up !== undefined
                            text: cellBox.model.up ? "▲" : "▼"
                            color: cellBox.model.better === true ? Theme.green : (cellBox.model.better === false ? Theme.red : Theme.textSecondary)
                        }
                    }
                    PlainText { text: cellBox.model.median; font: Theme.captionFont; color: Theme.textTertiary; elide: Text.ElideRight; Layout.fillWidth: true }
                }
            }
        }
    }
}
