pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Tovlin

// The damage and runes of one game (a damage record): the damage dealt and taken by kind with
// the share the resistances took, the damage to each enemy, and the runes against the
// player's median. The two cards stand side by side once both fit at their minimum widths;
// without damage by type its line stands alone, without a card.
GridLayout {
    id: root
    property var damage: ({})
    readonly property bool hasRunes: !!damage.runes && damage.runes.count > 0
    // Side by side only where both cards get their minimum widths (760 and 460).
    readonly property bool sideBySide: MatchLayout.damageSideBySide(width, hasRunes)
    columns: sideBySide ? 2 : 1
    columnSpacing: 16
    rowSpacing: 16

    PlainText {
        objectName: "damageNone"
        visible: !!root.damage.none
        text: root.damage.none || ""
        font: Theme.bodyFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Layout.minimumWidth: root.sideBySide ? 760 : 0
        Layout.alignment: Qt.AlignTop
    }
    Card {
        objectName: "damageCard"
        visible: !root.damage.none
        Layout.fillWidth: true
        // Stacked, as wide as offered: its texts wrap to the window's width.
        Layout.preferredWidth: root.sideBySide ? -1 : 0
        Layout.alignment: Qt.AlignTop
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Caption { text: root.damage.title || ""; Layout.alignment: Qt.AlignBaseline; Layout.fillWidth: false; Layout.preferredWidth: -1 }
            PlainText {
                objectName: "damageSub"
                text: root.damage.sub || ""
                font: Theme.captionFont
                color: Theme.textSecondary
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBaseline
            }
        }
        Caption { visible: !!root.damage.dealt; text: root.damage.dealt ? root.damage.dealt.title : "" }
        Side { side: root.damage.dealt || null }
        PlainText { text: root.damage.legend || ""; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
        Caption { text: root.damage.byEnemy || ""; Layout.topMargin: 6 }
        Column {
            id: enemyColumn
            visible: enemyColumnRows.count > 0
            Layout.fillWidth: true
            // Its rows take its width: their widths are not asked of the layout.
            Layout.preferredWidth: 0
            spacing: 12
            Repeater {
                id: enemyColumnRows
                model: root.damage.enemies || null
                RowLayout {
                    id: enemy
                    required property var model
                    objectName: "damageEnemy"
                    width: enemyColumn.width
                    spacing: 12
                    Accessible.role: Accessible.StaticText
                    Accessible.name: GameTexts.joined([enemy.model.title, enemy.model.resist, enemy.model.text])
                    Icon { size: 28; round: true; source: enemy.model.champion.icon || "" }
                    ColumnLayout {
                        spacing: 1
                        Layout.preferredWidth: 280
                        Layout.fillWidth: false
                        PlainText { text: enemy.model.title; font.pixelSize: 14; font.weight: Font.DemiBold; elide: Text.ElideRight; Layout.fillWidth: true }
                        PlainText { text: enemy.model.resist; font: Theme.captionFont; color: Theme.textSecondary; elide: Text.ElideRight; Layout.fillWidth: true }
                    }
                    Item {
                        Layout.fillWidth: true
                        implicitHeight: 8
                        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.line }
                        Rectangle {
                            objectName: "blockedFill"
                            height: parent.height
                            radius: height / 2
                            width: parent.width * Math.max(0, Math.min(1, enemy.model.blocked))
                            color: Theme.lavender
                        }
                    }
                    PlainText { text: enemy.model.text; font.pixelSize: 12; font.weight: Font.Bold; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 60 }
                }
            }
        }
        Caption { visible: !!root.damage.taken; text: root.damage.taken ? root.damage.taken.title : ""; Layout.topMargin: 6 }
        Side { side: root.damage.taken || null }
    }
    Card {
        objectName: "runeCard"
        visible: root.hasRunes
        Layout.fillWidth: true
        Layout.preferredWidth: root.sideBySide ? 460 : 0
        Layout.maximumWidth: root.sideBySide ? 460 : Infinity
        Layout.alignment: Qt.AlignTop
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            Caption { text: root.damage.runesTitle || ""; Layout.alignment: Qt.AlignBaseline; Layout.fillWidth: false; Layout.preferredWidth: -1 }
            PlainText {
                text: root.damage.styles || ""
                font: Theme.captionFont
                color: Theme.textSecondary
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBaseline
            }
        }
        Column {
            id: runeColumn
            visible: runeColumnRows.count > 0
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            spacing: 12
            Repeater {
                id: runeColumnRows
                model: root.damage.runes || null
                RowLayout {
                    id: rune
                    required property var model
                    width: runeColumn.width
                    spacing: 12
                    Accessible.role: Accessible.StaticText
                    Accessible.name: GameTexts.joined([rune.model.rune.name, rune.model.text, rune.model.median, rune.model.delta])
                    Icon { size: 32; round: true; source: rune.model.rune.icon || "" }
                    ColumnLayout {
                        spacing: 2
                        Layout.fillWidth: true
                        PlainText { text: rune.model.rune.name; font.pixelSize: 14; font.weight: Font.DemiBold }
                        PlainText { text: rune.model.text; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
                    }
                    ColumnLayout {
                        visible: !!rune.model.median && !!rune.model.delta
                        Layout.leftMargin: 8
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
        }
        PlainText { text: root.damage.runesNote || ""; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
    }

    // A caption: the text upper-cased, 11 points bold at the expanded width and spaced, in the
    // secondary colour, wrapping between words where the card is narrow.
    component Caption: PlainText {
        renderType: Text.NativeRendering
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        // Its width comes from the card, never the card's from it.
        Layout.preferredWidth: 0
        font: FontWidths.expanded(Qt.font({ family: Theme.family, pixelSize: 11, weight: Font.Bold, letterSpacing: 0.6,
                                            capitalization: Font.AllUppercase }))
        color: Theme.textSecondary
        textFormat: Text.PlainText
    }
    component Side: ColumnLayout {
        id: block
        property var side: null
        visible: !!block.side
        Layout.fillWidth: true
        spacing: 8
        Column {
            id: partColumn
            visible: partColumnRows.count > 0
            Layout.fillWidth: true
            Layout.preferredWidth: 0
            spacing: 8
            Repeater {
                id: partColumnRows
                model: block.side ? block.side.parts : null
                RowLayout {
                    id: part
                    required property var model
                    required property int index
                    objectName: "damagePart"
                    width: partColumn.width
                    spacing: 14
                    Accessible.role: Accessible.StaticText
                    Accessible.name: part.model.title + " " + part.model.text
                    PlainText { text: part.model.title; font.pixelSize: 14; font.weight: Font.DemiBold; Layout.preferredWidth: 90 }
                    Item {
                        id: bar
                        Layout.fillWidth: true
                        implicitHeight: 12
                        readonly property real beforeWidth: bar.width * Math.max(0, Math.min(1, part.model.before || 0))
                        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.line }
                        // Before the resistances: a dashed outline, 3 on and 3 off.
                        Shape {
                            objectName: "beforeOutline"
                            visible: part.index < 2 && part.model.before !== null && part.model.before !== undefined && bar.beforeWidth > 1
                            width: bar.beforeWidth
                            height: bar.height
                            ShapePath {
                                strokeWidth: 1
                                strokeColor: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.7)
                                strokeStyle: ShapePath.DashLine
                                dashPattern: [3, 3]
                                // Square caps would lengthen each dash by the line's width.
                                capStyle: ShapePath.FlatCap
                                fillColor: "transparent"
                                PathSvg { path: GameTexts.roundedFrame(bar.beforeWidth, bar.height, 4, 0.5) }
                            }
                        }
                        Rectangle {
                            objectName: "landedFill"
                            height: parent.height
                            radius: height / 2
                            width: parent.width * Math.max(0, Math.min(1, part.model.landed))
                            color: part.index === 1 ? Theme.text
                                 : (part.index === 2 ? Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.5) : Theme.lavender)
                        }
                    }
                    PlainText { text: part.model.text; font: Theme.captionFont; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 220; elide: Text.ElideRight }
                }
            }
        }
        PlainText {
            text: block.side ? block.side.took : ""
            font: Theme.captionFont
            color: Theme.textSecondary
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}
