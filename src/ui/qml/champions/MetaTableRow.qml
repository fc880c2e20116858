pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One row of the meta tier table: rank, champion with classes, tier chip, the three rates
// with their bars, mastery, games and the places moved since the last patch.
Rectangle {
    id: line
    property var row: ({})
    property list<real> widths
    property bool noMastery: false
    property string movedHelp  // the tooltip of the places moved
    signal chosen()
    signal menuAsked(var item)
    signal menuRun(var toggle)

    function w(i) { return widths[i] ?? 0 }

    objectName: "metaRow." + row.champion.id
    implicitHeight: 44
    radius: 8
    color: "transparent"
    transform: [lift.rise]
    Accessible.role: Accessible.Button
    Accessible.name: row.champion.name
    Accessible.selected: !!row.chosen
    Accessible.onPressAction: line.chosen()

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 12
        PlainText { Layout.preferredWidth: line.w(0); text: String(line.row.rank || ""); color: Theme.textSecondary }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: line.w(1)
            spacing: 10
            Icon { size: 32; source: line.row.champion.icon || "" }
            ColumnLayout {
                spacing: 1
                Layout.fillWidth: true
                PlainText { text: line.row.champion.name; font: Theme.headlineFont; elide: Text.ElideRight; Layout.fillWidth: true }
                PlainText { text: line.row.classes; font: Theme.captionFont; color: Theme.textSecondary; elide: Text.ElideRight; Layout.fillWidth: true }
            }
        }
        Item {
            Layout.preferredWidth: line.w(2)
            implicitHeight: 20
            TierChip { anchors.verticalCenter: parent.verticalCenter; tier: line.row.tier; text: line.row.tierText }
        }
        RateCell { Layout.preferredWidth: line.w(3); text: line.row.win; fill: line.row.winBar; tone: Theme.tone(line.row.tone || "muted") }
        RateCell {
            objectName: "pickCell"
            Layout.preferredWidth: line.w(4)
            text: line.row.pick
            fill: line.row.pickBar
            tone: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.5)
            textColor: Theme.text
            barHeight: 2
        }
        RateCell {
            objectName: "banCell"
            Layout.preferredWidth: line.w(5)
            text: line.row.ban
            fill: line.row.banBar
            tone: Theme.textSecondary
            textColor: Theme.text
            barHeight: 2
        }
        Item {
            visible: !line.noMastery
            Layout.preferredWidth: 120
            implicitHeight: 20
            MasteryChip { visible: !!line.row.mastery; anchors.verticalCenter: parent.verticalCenter; text: line.row.mastery || "" }
            PlainText { visible: !line.row.mastery; anchors.verticalCenter: parent.verticalCenter; text: "–"; color: Theme.textFaint }
        }
        PlainText { Layout.preferredWidth: line.noMastery ? line.w(6) : line.w(7); text: line.row.games; color: Theme.textSecondary }
        PlainText {
            id: moved
            objectName: "moved"
            Layout.preferredWidth: line.noMastery ? line.w(7) : line.w(8)
            text: line.row.moved
            font.weight: Font.DemiBold
            color: Theme.tint(line.row.movedTint)
            HoverHandler { id: movedHover }
            HelpTip { objectName: "movedHelp"; shown: movedHover.hovered; text: line.movedHelp }
        }
    }
    // The row as one element for the reader: its press opens the champion, the menu's entry is
    // its named action.
    AccessibleActions {
        objectName: "rowActions"
        anchors.fill: parent
        label: line.row.champion.name
        selected: !!line.row.chosen
        pressable: true
        names: line.row.menu && line.row.menu.enabled ? [line.row.menu.title] : []
        Accessible.role: Accessible.Button
        onActivated: line.chosen()
        onTriggered: if (line.row.menu) line.menuRun(line.row.menu)
    }
    SelectedRowGround { anchors.fill: parent; shown: !!line.row.chosen }
    Lift { id: lift }
    TapHandler { acceptedButtons: Qt.LeftButton; onTapped: line.chosen() }
    TapHandler { acceptedButtons: Qt.RightButton; onTapped: line.menuAsked(line) }
}
