pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One team of an opened game (a team record): the heading with the result, then one row per
// player with champion and level, name, K / D / A, the damage bar with the top-damage mark,
// gold, CS, vision and items; the player's own row tinted.
ColumnLayout {
    id: root
    // Null while the team's delegate goes away.
    property var team: ({})
    // How far the table is scrolled sideways: the heading and each row's champion and name move
    // back by as much to stay in view, the numbers scroll beneath them.
    property real headingShift: 0
    spacing: 4
    // The help text of a cell by its key.
    function help(key) { return Texts.titleIn(root.team?.help ?? null, key) }
    // The damage bars' scale: the team's top damage.
    readonly property real scale: {
        const top = Math.max(0, ...GameTexts.column(team?.lines ?? null, "damage"))
        return top >= 2 ? top : 1
    }

    RowLayout {
        objectName: "teamHeading"
        visible: !!root.team?.title
        spacing: 8
        transform: Translate { x: root.headingShift }
        PlainText { text: root.team?.title || ""; font: Theme.headlineFont }
        PlainText {
            visible: text.length > 0
            text: root.team?.result || ""
            font.pixelSize: Theme.calloutFont.pixelSize
            font.weight: Font.Bold
            color: root.team?.win ? Theme.green : Theme.red
        }
    }
    // A positioner: the rows go with the game, with no layout arranging them as they go.
    Column {
        // As wide as its widest row asks, so the tables scroll sideways where they are narrower.
        readonly property real widest: {
            let widest = 0
            for (let i = 0; i < children.length; ++i) widest = Math.max(widest, children[i].implicitWidth)
            return widest
        }
        Layout.fillWidth: true
        Layout.preferredWidth: widest
        spacing: 4
        Repeater {
            model: root.team?.lines ?? null
            Rectangle {
                id: row
                required property var model
                objectName: "teamLine"
                width: parent ? parent.width : 0
                implicitHeight: Math.max(fixedCells.implicitHeight, cells.implicitHeight) + 10
                implicitWidth: fixedCells.implicitWidth + 12 + cells.implicitWidth + 20
                radius: 8
                color: model.me ? Theme.lavenderDeep : "transparent"
                // The champion and the name: they tell the rows apart, so they stay in view.
                Row {
                    id: fixedCells
                    objectName: "teamLineWho"
                    x: 10 + root.headingShift
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 12
                    Item {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 30; height: 30
                        implicitWidth: 30; implicitHeight: 30
                        Icon { size: 30; round: true; source: row.model.champion.icon || "" }
                        Rectangle {
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            anchors.rightMargin: -4
                            anchors.bottomMargin: -2
                            width: level.implicitWidth + 8
                            height: level.implicitHeight
                            radius: height / 2
                            color: Theme.surface
                            PlainText { id: level; anchors.centerIn: parent; text: String(row.model.level); font: Theme.badgeFont }
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 150
                        spacing: 1
                        PlainText { text: row.model.name; width: parent.width; font.pixelSize: Theme.calloutFont.pixelSize; font.weight: Font.Bold; color: row.model.me ? Theme.lavender : Theme.text; elide: Text.ElideRight }
                        PlainText { text: row.model.champion.name; width: parent.width; font: Theme.captionFont; color: Theme.textSecondary; elide: Text.ElideRight }
                    }
                }
                // The numbers and items after them, shown only beside the champion and the name.
                Item {
                    id: numbers
                    x: fixedCells.x + fixedCells.width + 12
                    width: Math.max(0, row.width - 10 - x)
                    height: row.height
                    clip: root.headingShift > 0
                    RowLayout {
                        id: cells
                        x: -root.headingShift
                        anchors.verticalCenter: parent.verticalCenter
                        width: row.width - 20 - fixedCells.width - 12
                        spacing: 12
                        KdaText { kda: row.model.kda; Layout.preferredWidth: 90 }
                        RowLayout {
                            objectName: "damageCell"
                            spacing: 6
                            HoverHandler { id: damageHover }
                            HelpTip { objectName: "damageHelp"; shown: damageHover.hovered && !crownHover.hovered; text: root.help("damage") }
                            Rectangle {
                                implicitWidth: 120; implicitHeight: 7; radius: 3.5
                                color: Theme.line
                                Rectangle {
                                    objectName: "damageFill"
                                    height: parent.height
                                    radius: 3.5
                                    width: Math.min(120, row.model.damage * 120 / root.scale)
                                    color: row.model.me ? Theme.lavender : Qt.rgba(Theme.textSecondary.r, Theme.textSecondary.g, Theme.textSecondary.b, 0.6)
                                }
                            }
                            PlainText { text: row.model.damageText; font: Theme.captionFont; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 52 }
                            MarkSymbol {
                                objectName: "topDamage"
                                symbol: "crown.fill"
                                pixelSize: 11
                                color: Theme.lavender
                                opacity: row.model.top ? 1 : 0
                                HoverHandler { id: crownHover; enabled: row.model.top }
                                HelpTip { objectName: "topHelp"; shown: crownHover.hovered; text: root.help("top") }
                            }
                        }
                        PlainText {
                            objectName: "goldCell"
                            text: row.model.gold; font: Theme.captionFont; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 56
                            HoverHandler { id: goldHover }
                            HelpTip { objectName: "goldHelp"; shown: goldHover.hovered; text: root.help("gold") }
                        }
                        PlainText { text: row.model.cs; font: Theme.captionFont; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 56 }
                        PlainText {
                            objectName: "visionCell"
                            text: String(row.model.vision); font: Theme.captionFont; color: Theme.textSecondary; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 28
                            HoverHandler { id: visionHover }
                            HelpTip { objectName: "visionHelp"; shown: visionHover.hovered; text: root.help("vision") }
                        }
                        Row {
                            spacing: 2
                            Repeater {
                                model: row.model.items
                                Icon { required property var icon; size: 22; source: icon || "" }
                            }
                        }
                        Item { Layout.fillWidth: true }
                    }
                }
            }
        }
    }
}
