// One player of a lane row, from a lane side record: champion icon with level, name and line,
// premade and tag chips, the jungler line, K/D/A with creep score, and the item slots, over
// the champion's art; mirrored for the enemy. Without a side it is an empty filler.
import QtQuick
import QtQuick.Layouts
import Tovlin

Item {
    id: root
    // The side record, or null.
    property var side: null
    property bool mirrored: false

    readonly property bool present: side !== null && side !== undefined
    readonly property color lineColor: !present ? Theme.textSecondary
        : side.tint === "lumen" ? Theme.lavender : side.tint === "alert" ? Theme.red : Theme.textSecondary

    Accessible.role: Accessible.StaticText
    Accessible.name: present ? side.spoken : ""

    Rectangle {
        id: card
        visible: root.present
        anchors.fill: parent
        radius: 16
        color: Qt.rgba(Theme.selected.r, Theme.selected.g, Theme.selected.b, 0.55)

        SlotArt {
            objectName: "laneArt"
            anchors.fill: parent
            url: root.present && root.side.art ? root.side.art : ""
            size: "slot"
            artOpacity: 0.45
            radius: card.radius
        }
        Rectangle {
            anchors.fill: parent
            radius: card.radius
            antialiasing: true
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, root.mirrored ? 0.2 : 0.85) }
                GradientStop { position: 1; color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, root.mirrored ? 0.85 : 0.2) }
            }
        }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 12
            spacing: 6
            LayoutMirroring.enabled: root.mirrored
            LayoutMirroring.childrenInherit: true

            RowLayout {
                spacing: 10
                Layout.fillWidth: true
                Icon {
                    size: 36
                    source: root.present && root.side.champion.icon ? root.side.champion.icon : ""
                    Rectangle {
                        visible: root.present && root.side.level !== undefined && root.side.level !== null
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.rightMargin: -3
                        anchors.bottomMargin: -3
                        width: level.implicitWidth + 8
                        height: level.implicitHeight
                        color: Theme.surface
                        Text { id: level; anchors.centerIn: parent; text: root.present ? String(root.side.level) : ""; font: Theme.badgeFont; color: Theme.text }
                    }
                }
                ColumnLayout {
                    spacing: 1
                    Layout.fillWidth: true
                    Text { text: root.present ? root.side.champion.name : ""; font: Theme.headlineFont; color: Theme.text; elide: Text.ElideRight; Layout.fillWidth: true }
                    Text { text: root.present && root.side.line ? root.side.line : ""; font: Theme.captionFont; color: root.lineColor; elide: Text.ElideRight; Layout.fillWidth: true }
                }
                PremadeChip {
                    visible: root.present && !!root.side.premade
                    group: visible ? root.side.premade.group : 0
                    label: visible ? root.side.premade.label : ""
                }
                Rectangle {
                    visible: root.present && !!root.side.tag
                    implicitWidth: tag.implicitWidth + 16
                    implicitHeight: 20
                    radius: 10
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.line
                    Accessible.name: visible ? root.side.tag.spoken : ""
                    Text { id: tag; anchors.centerIn: parent; text: parent.visible ? root.side.tag.text : ""; font: Theme.captionFont; color: Theme.textSecondary }
                }
            }

            Text {
                visible: root.present && !!root.side.jungler
                text: visible ? root.side.jungler : ""
                font: Theme.captionFont
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 3
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Item { visible: !(root.present && !!root.side.jungler); Layout.fillHeight: true }

            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                ColumnLayout {
                    spacing: 0
                    Text { text: root.present ? root.side.kda : ""; font: Theme.bigNumberFont; color: Theme.text; LayoutMirroring.enabled: false }
                    Text { text: root.present ? root.side.cs : ""; font: Theme.captionFont; color: Theme.textSecondary }
                }
                Item { Layout.fillWidth: true; Layout.minimumWidth: 6 }
                Row {
                    spacing: 3
                    Repeater {
                        model: 7
                        Item {
                            required property int index
                            readonly property var item: root.present && root.side.items.length > index ? root.side.items[index] : null
                            width: 28 + (index === 6 ? 4 : 0)
                            height: 28
                            Rectangle {
                                visible: !parent.item
                                x: parent.width - 28
                                width: 28; height: 28; radius: 5
                                color: Qt.rgba(Theme.well.r, Theme.well.g, Theme.well.b, 0.7)
                            }
                            Icon {
                                visible: !!parent.item
                                x: parent.width - 28
                                size: 28
                                source: parent.item && parent.item.icon ? parent.item.icon : ""
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: 16
            color: "transparent"
            border.width: root.present && (root.side.mine || root.side.opponent) ? 2 : 1
            border.color: !root.present ? Theme.cardEdge : root.side.mine ? Theme.lavender : root.side.opponent ? Theme.red : Theme.cardEdge
        }
    }
}
