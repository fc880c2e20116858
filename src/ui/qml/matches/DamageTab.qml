pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The damage and runes of one game (a damage record): the damage dealt and taken by kind with
// the share the resistances took, the damage to each enemy, and the runes against the
// player's median. The two cards stand side by side once both fit at their minimum widths.
GridLayout {
    id: root
    property var damage: ({})
    readonly property bool hasRunes: !!damage.runes && damage.runes.count > 0
    // Side by side only where both cards get their minimum widths (760 and 460).
    readonly property bool sideBySide: MatchLayout.damageSideBySide(width, hasRunes)
    columns: sideBySide ? 2 : 1
    columnSpacing: 16
    rowSpacing: 16

    Card {
        flat: true
        objectName: "damageCard"
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 12
        PlainText { visible: !!root.damage.none; text: root.damage.none || ""; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
        ColumnLayout {
            visible: !root.damage.none
            Layout.fillWidth: true
            spacing: 12
            PlainText { text: root.damage.title || ""; font: Theme.headingFont }
            PlainText { text: root.damage.sub || ""; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
            Side { side: root.damage.dealt || null }
            PlainText { text: root.damage.legend || ""; font: Theme.captionFont; color: Theme.textTertiary; wrapMode: Text.Wrap; Layout.fillWidth: true }
            PlainText { text: root.damage.byEnemy || ""; font: Theme.labelFont; color: Theme.textSecondary }
            Repeater {
                model: root.damage.enemies || null
                RowLayout {
                    id: enemy
                    required property var model
                    Layout.fillWidth: true
                    spacing: 12
                    Icon { size: 28; round: true; source: enemy.model.champion.icon || "" }
                    ColumnLayout {
                        spacing: 1
                        Layout.preferredWidth: 280
                        Layout.fillWidth: false
                        PlainText { text: enemy.model.title; font.pixelSize: 13; font.weight: Font.DemiBold; elide: Text.ElideRight; Layout.fillWidth: true }
                        PlainText { text: enemy.model.resist; font: Theme.captionFont; color: Theme.textSecondary; elide: Text.ElideRight; Layout.fillWidth: true }
                    }
                    Bar { share: enemy.model.blocked; barHeight: 8; Layout.fillWidth: true }
                    PlainText { text: enemy.model.text; font.pixelSize: 12; font.weight: Font.Bold; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 60 }
                }
            }
            Side { side: root.damage.taken || null }
        }
    }
    Card {
        flat: true
        objectName: "runeCard"
        visible: root.hasRunes
        Layout.fillWidth: true
        Layout.preferredWidth: root.sideBySide ? 460 : -1
        Layout.maximumWidth: root.sideBySide ? 520 : Infinity
        Layout.alignment: Qt.AlignTop
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            PlainText { text: root.damage.runesTitle || ""; font: Theme.headingFont; Layout.fillWidth: true }
            PlainText { text: root.damage.styles || ""; font: Theme.captionFont; color: Theme.textSecondary }
        }
        Repeater {
            model: root.damage.runes || null
            RowLayout {
                id: rune
                required property var model
                Layout.fillWidth: true
                spacing: 12
                Icon { size: 32; round: true; source: rune.model.rune.icon || "" }
                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true
                    PlainText { text: rune.model.rune.name; font.pixelSize: 13; font.weight: Font.DemiBold }
                    PlainText { text: rune.model.text; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
                }
                ColumnLayout {
                    visible: !!rune.model.median && !!rune.model.delta
                    spacing: 2
                    PlainText { text: rune.model.median || ""; font: Theme.captionFont; color: Theme.textSecondary; Layout.alignment: Qt.AlignRight }
                    PlainText {
                        text: rune.model.delta || ""
                        font.pixelSize: 12
                        font.weight: Font.Bold
                        color: rune.model.up === true ? Theme.green : (rune.model.up === false ? Theme.red : Theme.textSecondary)
                        Layout.alignment: Qt.AlignRight
                    }
                }
            }
        }
        PlainText { text: root.damage.runesNote || ""; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
    }

    component Bar: Item {
        property real share: 0
        property real barHeight: 12
        implicitHeight: barHeight
        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.line }
        Rectangle {
            height: parent.height
            radius: height / 2
            width: parent.width * Math.max(0, Math.min(1, parent.share))
            color: Theme.accent
        }
    }
    component Side: ColumnLayout {
        property var side: null
        visible: !!side
        Layout.fillWidth: true
        spacing: 6
        PlainText { text: parent.side ? parent.side.title : ""; font: Theme.labelFont; color: Theme.textSecondary }
        Repeater {
            model: parent.side ? parent.side.parts : null
            RowLayout {
                id: part
                required property var model
                required property int index
                Layout.fillWidth: true
                spacing: 10
                PlainText { text: part.model.title; Layout.preferredWidth: 90 }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: 12
                    Rectangle { anchors.fill: parent; radius: 6; color: Theme.line }
                    Rectangle {
                        visible: part.model.before !== null && part.model.before !== undefined
                        height: parent.height
                        radius: 4
                        width: parent.width * Math.max(0, Math.min(1, part.model.before || 0))
                        color: "transparent"
                        border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.7)
                    }
                    Rectangle {
                        height: parent.height
                        radius: 6
                        width: parent.width * Math.max(0, Math.min(1, part.model.landed))
                        color: part.model.kind === "physical" ? Theme.text
                             : (part.model.kind === "true" ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.5) : Theme.accent)
                    }
                }
                PlainText { text: part.model.text; font: Theme.captionFont; color: Theme.textSecondary; Layout.preferredWidth: 200; elide: Text.ElideRight }
            }
        }
        PlainText { text: parent.side ? parent.side.took : ""; font: Theme.captionFont; color: Theme.textTertiary; wrapMode: Text.Wrap; Layout.fillWidth: true }
    }
}
