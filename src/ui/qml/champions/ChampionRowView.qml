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
    property bool learnMarks: true  // false: a "Worth learning" mark is not shown (search results)
    // A lumen mark is "Worth learning"; a pick-list verdict is drawn in alert.
    readonly property bool marked: !!row.mark && (learnMarks || row.markTint !== "lumen")

    objectName: "championRow." + row.id
    implicitHeight: 46
    radius: 8
    color: "transparent"
    transform: [lift.rise]
    Accessible.role: Accessible.Button
    Accessible.name: row.name
    Accessible.selected: row.chosen
    Accessible.onPressAction: line.screen.choose(line.row.id)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 10
        opacity: line.row.owned ? 1 : 0.45
        Icon { size: 32; source: line.row.icon || "" }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            // The name at its whole width while the row has room, shortened only when it has
            // not; the chips right after it.
            Row {
                id: nameLine
                Layout.fillWidth: true
                spacing: 6
                PlainText {
                    objectName: "rowName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, Math.min(implicitWidth, nameLine.width - nameChips.width - nameLine.spacing))
                    text: line.row.name || ""
                    font: Theme.headlineFont
                    elide: Text.ElideRight
                }
                Row {
                    id: nameChips
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    TierChip {
                        visible: line.row.tier !== null
                        tier: line.row.tier || 0
                        text: line.row.tierText || ""
                    }
                    MasteryChip { visible: !!line.row.mastery; text: line.row.mastery || "" }
                }
            }
            // The rates, then the dot of the row's mark; the mark's text is the line's tooltip.
            RowLayout {
                id: rates
                objectName: "ratesLine"
                spacing: 6
                visible: !!line.row.win
                PlainText {
                    text: line.row.win || ""
                    font.family: Theme.family
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.tone(line.row.tone || "muted")
                }
                PlainText {
                    Layout.leftMargin: -6
                    text: line.row.pick ? " · " + line.row.pick : ""
                    font: Theme.captionFont
                    color: line.row.chosen || Theme.skin === "b" ? Theme.textSecondary : Theme.textTertiary
                }
                Rectangle {
                    objectName: "markDot"
                    visible: line.marked
                    implicitWidth: 6
                    implicitHeight: 6
                    radius: 3
                    color: Theme.tint(line.row.markTint || "mist")
                    Accessible.role: Accessible.StaticText
                    Accessible.name: line.row.mark || ""
                }
                HoverHandler { id: ratesHover }
                HelpTip { shown: ratesHover.hovered && line.marked; text: line.row.mark || "" }
            }
            RateFill {
                visible: line.row.bar !== null && line.row.bar !== undefined
                Layout.topMargin: 1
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
    SelectedRowGround { anchors.fill: parent; shown: !!line.row.chosen }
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
