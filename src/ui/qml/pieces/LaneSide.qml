pragma ComponentBehavior: Bound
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

    readonly property bool present: (root.side ?? null) !== null
    readonly property string tint: root.side?.tint ?? ""
    // The line takes the colour of a lumen or alert tint; any other stays secondary.
    readonly property color lineColor: root.tint === "lumen" || root.tint === "alert" ? Theme.tint(root.tint) : Theme.textSecondary
    readonly property var premade: root.side?.premade ?? null
    readonly property var tag: root.side?.tag ?? null
    readonly property string jungler: root.side?.jungler ?? ""
    // The height the card needs for its header, one line of the jungler line and its footer.
    readonly property real needed: root.present ? header.implicitHeight + (root.jungler.length > 0 ? lineMetrics.height : 0)
                                                  + footer.implicitHeight + 2 * 6 + 24
                                                : 0

    Accessible.role: Accessible.StaticText
    Accessible.name: root.side?.spoken ?? ""

    FontMetrics { id: lineMetrics; font: Theme.captionFont }

    // A one-line text of the header, cut at its end when the side is narrow.
    component SideText: PlainText {
        readonly property bool cutAllowed: true
        elide: Text.ElideRight
        maximumLineCount: 1
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        Layout.preferredWidth: 0
    }

    Rectangle {
        id: card
        visible: root.present
        anchors.fill: parent
        radius: 16
        color: Qt.rgba(Theme.selected.r, Theme.selected.g, Theme.selected.b, 0.55)

        SlotArt {
            objectName: "laneArt"
            anchors.fill: parent
            url: root.side?.art ?? ""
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

            // The icon, the name block and the chips; where beside the name the chips would leave
            // it under 72, they go on a line of their own under the two.
            GridLayout {
                id: header
                readonly property bool chipsBelow: chips.visible && 36 + 10 + 72 + 10 + chips.implicitWidth > root.width - 24
                objectName: "laneHeader"
                columns: header.chipsBelow ? 2 : 3
                columnSpacing: 10
                rowSpacing: 6
                Layout.fillWidth: true
                Icon {
                    size: 36
                    // Its own size to the row, which else keeps the least width it once gave it.
                    Layout.preferredWidth: 36
                    Layout.minimumWidth: 36
                    Layout.preferredHeight: 36
                    Layout.alignment: Qt.AlignTop
                    source: root.side?.champion.icon ?? ""
                    Rectangle {
                        visible: (root.side?.level ?? null) !== null
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.rightMargin: -3
                        anchors.bottomMargin: -3
                        width: level.implicitWidth + 8
                        height: level.implicitHeight
                        color: Theme.surface
                        PlainText { id: level; anchors.centerIn: parent; text: root.present ? String(root.side.level) : ""; font: Theme.badgeFont; color: Theme.text }
                    }
                }
                // The name and the line take what the icon and the chips leave, cut at their end.
                ColumnLayout {
                    spacing: 1
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.preferredWidth: 0
                    Layout.alignment: Qt.AlignTop
                    SideText { text: root.side?.champion.name ?? ""; font: Theme.headlineFont; color: Theme.text }
                    SideText { text: root.side?.line ?? ""; font: Theme.captionFont; color: root.lineColor }
                }
                Row {
                    id: chips
                    objectName: "laneChips"
                    visible: root.premade !== null || root.tag !== null
                    spacing: 10
                    Layout.columnSpan: header.chipsBelow ? 2 : 1
                    Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                    PremadeChip {
                        visible: root.premade !== null
                        group: root.premade?.group ?? 0
                        label: root.premade?.label ?? ""
                    }
                    Rectangle {
                        visible: root.tag !== null
                        implicitWidth: tagText.implicitWidth + 16
                        implicitHeight: 20
                        width: implicitWidth
                        height: implicitHeight
                        radius: 10
                        color: "transparent"
                        border.width: 1
                        border.color: Theme.line
                        Accessible.name: root.tag?.spoken ?? ""
                        PlainText { id: tagText; anchors.centerIn: parent; text: root.tag?.text ?? ""; font: Theme.captionFont; color: Theme.textSecondary }
                    }
                }
            }

            // The jungler line in as many of its three lines as the row's height holds.
            PlainText {
                readonly property bool cutAllowed: true
                visible: root.jungler.length > 0
                text: root.jungler
                font: Theme.captionFont
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 3
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
            Item { visible: root.jungler.length === 0; Layout.fillHeight: true }

            // The K/D/A and the item slots on one row; where the slots would shrink under 20
            // there, the slots on a row of their own under the K/D/A.
            GridLayout {
                id: footer
                readonly property var fit: GameLayout.laneFooter(root.width - 24, score.implicitWidth)
                readonly property int cell: footer.fit.cell
                objectName: "laneFooter"
                columns: footer.fit.stacked ? 1 : 3
                columnSpacing: 8
                rowSpacing: 6
                Layout.fillWidth: true
                ColumnLayout {
                    id: score
                    spacing: 0
                    PlainText { text: root.side?.kda ?? ""; font: Theme.bigNumberFont; color: Theme.text; LayoutMirroring.enabled: false }
                    PlainText { text: root.side?.cs ?? ""; font: Theme.captionFont; color: Theme.textSecondary }
                }
                Item { visible: !footer.fit.stacked; Layout.fillWidth: true; Layout.minimumWidth: 6 }
                Row {
                    spacing: 3
                    Repeater {
                        model: 7
                        Item {
                            id: slot
                            required property int index
                            readonly property var item: root.side?.items[slot.index] ?? null
                            width: footer.cell + (slot.index === 6 ? 4 : 0)
                            height: footer.cell
                            Rectangle {
                                visible: slot.item === null
                                x: slot.width - footer.cell
                                width: footer.cell; height: footer.cell; radius: 5
                                color: Qt.rgba(Theme.well.r, Theme.well.g, Theme.well.b, 0.7)
                            }
                            Icon {
                                visible: slot.item !== null
                                x: slot.width - footer.cell
                                size: footer.cell
                                source: slot.item?.icon ?? ""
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
            border.width: root.side?.mine || root.side?.opponent ? 2 : 1
            border.color: root.side?.mine ? Theme.lavender : root.side?.opponent ? Theme.red : Theme.cardEdge
        }
    }
}
