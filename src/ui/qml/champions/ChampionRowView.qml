pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One champion line of the browser: icon, name with the tier and mastery chips, the rates
// line with its mark, and the win bar with a chosen position; dimmed when not owned. A click
// chooses the champion; the context menu puts it on or off the position's pick list.
Rectangle {
    id: line
    property var row: ({})
    property var screen: null

    objectName: "championRow." + row.id
    implicitHeight: 46
    radius: 8
    color: row.chosen ? Theme.selected : "transparent"
    transform: [lift.rise]
    Accessible.role: Accessible.Button
    Accessible.name: row.name
    Accessible.selected: row.chosen
    Accessible.onPressAction: line.screen.choose(line.row.id)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 8
        spacing: 8
        opacity: line.row.owned ? 1 : 0.45
        Icon { size: 32; round: true; source: line.row.icon || "" }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            RowLayout {
                spacing: 5
                PlainText {
                    text: line.row.name
                    font: Theme.headlineFont
                    elide: Text.ElideRight
                    Layout.maximumWidth: 130
                }
                TierChip {
                    visible: line.row.tier !== null
                    tier: line.row.tier || 0
                    text: line.row.tierText || ""
                }
                OutlinedChip {
                    visible: !!line.row.mastery
                    text: line.row.mastery || ""
                    implicitHeight: 16
                }
                Item { Layout.fillWidth: true }
            }
            RowLayout {
                spacing: 6
                visible: !!line.row.win || !!line.row.mark
                PlainText {
                    text: line.row.win || ""
                    font: Theme.captionFont
                    color: Theme.tone(line.row.tone || "muted")
                }
                PlainText {
                    text: line.row.pick || ""
                    font: Theme.captionFont
                    color: Theme.textTertiary
                }
                Rectangle {
                    visible: !!line.row.mark
                    width: 6
                    height: 6
                    radius: 3
                    color: Theme.tint(line.row.markTint || "mist")
                }
                PlainText {
                    visible: !!line.row.mark
                    text: line.row.mark || ""
                    font: Theme.captionFont
                    color: Theme.tint(line.row.markTint || "mist")
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            RateFill {
                visible: line.row.bar !== null
                Layout.fillWidth: true
                fill: line.row.bar || 0
                fillColor: Theme.tone(line.row.tone || "muted")
            }
        }
    }
    // The menu's entry as the reader's action, beside the press that chooses the champion.
    AccessibleActions {
        anchors.fill: parent
        label: line.row.name
        selected: line.row.chosen
        pressable: true
        names: line.row.menu && line.row.menu.enabled ? [line.row.menu.title] : []
        Accessible.role: Accessible.Button
        onActivated: line.screen.choose(line.row.id)
        onTriggered: (name) => { if (line.row.menu)
            line.screen.run("list", { key: line.row.menu.on ? "remove" : "add", champion: line.row.id, lane: line.row.menu.lane }) }
    }
    ChampionHoverCard {
        anchors.fill: parent
        row: line.row
        winLabel: line.screen.list.cardWin || ""
    }
    Lift { id: lift }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: line.screen.choose(line.row.id)
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: if (line.row.menu) line.screen.openListMenu(line, line.row.id, line.row.menu)
    }
}
