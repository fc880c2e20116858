pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The player's own pool of the lane: numbered graded champions, then those with too few
// games for a grade; a row click opens the champion for the lane.
Card {
    id: table
    property var pool: ({})
    property var screen: null
    property string lane
    readonly property list<real> widths: [30, -1, 56, 150, 90, 90]
    readonly property bool empty: !!pool.empty

    fill: true
    spacing: 0
    // The column titles, only over rows.
    RowLayout {
        objectName: "poolHeads"
        visible: !table.empty
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        Layout.preferredHeight: 30
        spacing: 12
        Repeater {
            model: table.pool.heads || []
            PlainText {
                required property int index
                required property string modelData
                Layout.preferredWidth: table.widths[index]
                Layout.fillWidth: table.widths[index] < 0
                text: modelData
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.textSecondary
            }
        }
    }
    PlainText {
        visible: !!table.pool.empty
        text: table.pool.empty || ""
        color: Theme.textSecondary
        Layout.margins: 8
    }
    Flickable {
        id: poolScroll
        objectName: "poolScroll"
        visible: !table.empty
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        contentHeight: rows.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator { objectName: "poolScrollIndicator" }
        // Held at the top while the few-games rows scroll under it.
        SectionHeaderRow {
            objectName: "fewHeader"
            visible: fewSlot.visible
            width: rows.width
            y: fewSlot.y + Math.max(0, Math.min(poolScroll.contentY - fewSlot.y, rows.height - fewSlot.y - 30))
            title: table.pool.fewTitle || ""
        }
        ColumnLayout {
            id: rows
            width: parent.width
            spacing: 0
            Repeater {
                model: table.pool.rows || null
                OwnPoolRow { required property var model; Layout.fillWidth: true; row: model; owner: table }
            }
            Item {
                id: fewSlot
                visible: (table.pool.few ? table.pool.few.count : 0) > 0
                Layout.fillWidth: true
                implicitHeight: 30
            }
            Repeater {
                model: table.pool.few || null
                OwnPoolRow { required property var model; Layout.fillWidth: true; row: model; owner: table }
            }
        }
    }

    component OwnPoolRow: Rectangle {
        id: line
        property var row: ({})
        property var owner: null
        objectName: "poolRow." + row.champion.id
        implicitHeight: 44
        radius: 8
        color: "transparent"
        transform: [lift.rise]
        Accessible.role: Accessible.Button
        Accessible.name: row.champion.name
        Accessible.selected: !!row.chosen
        Accessible.onPressAction: line.open()
        function open() { line.owner.screen.run("champion", { champion: line.row.champion.id, lane: line.owner.lane }) }
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 12
            PlainText { objectName: "place"; Layout.preferredWidth: 30; text: line.row.place ? String(line.row.place) : "–"; color: Theme.textSecondary }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                Icon { size: 32; source: line.row.champion.icon || "" }
                PlainText { text: line.row.champion.name; font: Theme.headlineFont; Layout.fillWidth: true; elide: Text.ElideRight }
            }
            Item {
                Layout.preferredWidth: 56
                implicitHeight: 20
                TierChip { visible: !!line.row.letter; anchors.verticalCenter: parent.verticalCenter; tier: line.row.letterTier || 0; text: line.row.letter || "" }
                PlainText { objectName: "noLetter"; visible: !line.row.letter; anchors.verticalCenter: parent.verticalCenter; text: "–"; color: Theme.textFaint }
            }
            RateCell { Layout.preferredWidth: 150; text: line.row.win; fill: line.row.winBar; tone: Theme.tone(line.row.tone || "muted") }
            PlainText { Layout.preferredWidth: 90; text: line.row.games; color: Theme.textSecondary }
            PlainText { Layout.preferredWidth: 90; text: line.row.kda; color: Theme.textSecondary }
        }
        // The row as one element for the reader: its press opens the champion, the menu's entry
        // is its named action.
        AccessibleActions {
            objectName: "rowActions"
            anchors.fill: parent
            label: line.row.champion.name
            selected: !!line.row.chosen
            pressable: true
            names: line.row.menu && line.row.menu.enabled ? [line.row.menu.title] : []
            Accessible.role: Accessible.Button
            onActivated: line.open()
            onTriggered: if (line.row.menu)
                line.owner.screen.run("list", { key: line.row.menu.on ? "remove" : "add", champion: line.row.champion.id, lane: line.row.menu.lane })
        }
        SelectedRowGround { anchors.fill: parent; shown: !!line.row.chosen }
        Lift { id: lift }
        TapHandler {
            acceptedButtons: Qt.LeftButton
            onTapped: line.open()
        }
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: if (line.row.menu) line.owner.screen.openListMenu(line, line.row.champion.id, line.row.menu)
        }
    }
}
