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
    // The line under the name with the jungler line after it, read whole in its help.
    readonly property string lineWhole: [root.side?.line ?? "", root.jungler].filter((t) => t.length > 0).join(" · ")

    Accessible.role: Accessible.StaticText
    Accessible.name: root.side?.spoken ?? ""

    // The K/D/A over the creep score, for the footer's choice.
    TextMetrics { id: kdaWide; font: Theme.numberFont; text: root.side?.kda ?? "" }
    TextMetrics { id: csWidth; font: Theme.captionFont; text: root.side?.cs ?? "" }
    // The name keeps at least its first letters and the ellipsis beside the chips.
    TextMetrics { id: nameLeast; font: Theme.headlineFont; text: Array.from(root.side?.champion.name ?? "").slice(0, 3).join("") + "…" }
    TextMetrics { id: nameWhole; font: Theme.headlineFont; text: root.side?.champion.name ?? "" }
    // The tag chip's room: the side's width less the margins, the icon, the spacings, the
    // premade chip and the name's least; from widths the chips do not set, so it grows back.
    readonly property real tagRoom: Math.max(0, root.width - 24 - 36 - 10 - 10
        - Math.ceil(Math.min(nameLeast.advanceWidth, nameWhole.advanceWidth))
        - (premadeChip.visible ? premadeChip.implicitWidth + 10 : 0))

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

        // Within the lowest row (96): the header (36), then the K/D/A over the creep score (39)
        // beside the slots, or in a narrow card both on one line (17) over the slots (22).
        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.topMargin: 8
            anchors.bottomMargin: 8
            spacing: 0
            LayoutMirroring.enabled: root.mirrored
            LayoutMirroring.childrenInherit: true

            // The icon, the name block and the chips; the name block takes what the two leave.
            RowLayout {
                id: header
                objectName: "laneHeader"
                spacing: 10
                Layout.fillWidth: true
                Layout.bottomMargin: 4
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
                    id: nameBlock
                    spacing: 1
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    Layout.preferredWidth: 0
                    Layout.alignment: Qt.AlignTop
                    SideText { objectName: "laneName"; text: root.side?.champion.name ?? ""; font: Theme.headlineFont; color: Theme.text }
                    // The line, then the jungler line, one line cut at its end; its help reads both.
                    RowLayout {
                        id: lineRow
                        objectName: "laneLine"
                        spacing: 0
                        Layout.fillWidth: true
                        Layout.minimumWidth: 0
                        Layout.preferredWidth: 0
                        // The jungler line where its first letters fit after the whole line, else
                        // only in the help: no separator before an empty cut; from the name block's
                        // width, which these texts do not set (the row's own width is held to
                        // their widths at most).
                        TextMetrics { id: separatorWidth; font: Theme.captionFont; text: " · " }
                        TextMetrics { id: junglerLeast; font: Theme.captionFont; text: Array.from(root.jungler).slice(0, 3).join("") + "…" }
                        readonly property bool junglerShown: root.jungler.length > 0 && (!lineText.visible
                            || nameBlock.width - Math.ceil(lineWidth.advanceWidth) - Math.ceil(separatorWidth.advanceWidth) >= Math.ceil(junglerLeast.advanceWidth))
                        PlainText {
                            id: lineText
                            objectName: "laneLineText"
                            readonly property bool cutAllowed: true
                            visible: text.length > 0
                            text: root.side?.line ?? ""
                            font: Theme.captionFont
                            color: root.lineColor
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            // Its whole width from the metrics: an elided text's implicit width
                            // follows the elision in a layout.
                            TextMetrics { id: lineWidth; font: lineText.font; text: lineText.text }
                            Layout.minimumWidth: 0
                            Layout.preferredWidth: Math.ceil(lineWidth.advanceWidth)
                            Layout.maximumWidth: Math.ceil(lineWidth.advanceWidth)
                            Layout.fillWidth: true
                        }
                        PlainText {
                            objectName: "laneLineSeparator"
                            visible: lineText.visible && lineRow.junglerShown
                            text: " · "
                            font: Theme.captionFont
                            color: Theme.textSecondary
                        }
                        PlainText {
                            objectName: "laneJungler"
                            readonly property bool cutAllowed: true
                            visible: lineRow.junglerShown
                            text: root.jungler
                            font: Theme.captionFont
                            color: Theme.textSecondary
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            Layout.minimumWidth: 0
                            Layout.preferredWidth: 0
                            Layout.fillWidth: true
                        }
                        HoverHandler { id: lineHover }
                        HelpTip { shown: lineHover.hovered && root.lineWhole.length > 0; text: root.lineWhole }
                    }
                }
                Row {
                    id: chips
                    objectName: "laneChips"
                    visible: root.premade !== null || root.tag !== null
                    spacing: 10
                    Layout.alignment: Qt.AlignTop
                    Layout.minimumWidth: implicitWidth
                    Layout.preferredWidth: implicitWidth
                    PremadeChip {
                        id: premadeChip
                        visible: root.premade !== null
                        group: root.premade?.group ?? 0
                        label: root.premade?.label ?? ""
                    }
                    // The tag at its whole width where the room holds it, else cut at its end,
                    // its help reading it whole.
                    Rectangle {
                        id: tagChip
                        objectName: "laneTag"
                        visible: root.tag !== null
                        implicitWidth: Math.ceil(tagText.implicitWidth) + 16
                        implicitHeight: 20
                        width: Math.min(implicitWidth, Math.max(root.tagRoom, 16 + Math.ceil(tagEllipsis.advanceWidth)))
                        height: implicitHeight
                        radius: 10
                        color: "transparent"
                        border.width: 1
                        border.color: Theme.line
                        Accessible.name: root.tag?.spoken ?? ""
                        TextMetrics { id: tagEllipsis; font: Theme.captionFont; text: "…" }
                        PlainText {
                            id: tagText
                            objectName: "laneTagText"
                            readonly property bool cutAllowed: true
                            anchors.centerIn: parent
                            // Its implicit width stays the whole text's, cut or not.
                            width: Math.min(Math.ceil(tagText.implicitWidth), tagChip.width - 16)
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: root.tag?.text ?? ""
                            font: Theme.captionFont
                            color: Theme.textSecondary
                        }
                        HoverHandler { id: tagHover; enabled: tagText.truncated }
                        HelpTip { shown: tagHover.hovered && tagText.truncated; text: tagText.text }
                    }
                }
            }

            Item { Layout.fillHeight: true }

            // The K/D/A over the creep score and the item slots on one row; where the slots would
            // shrink under 20 there, the two on one smaller line over the slots.
            GridLayout {
                id: footer
                readonly property var fit: GameLayout.laneFooter(root.width - 24, Math.ceil(Math.max(kdaWide.advanceWidth, csWidth.advanceWidth)))
                readonly property int cell: footer.fit.cell
                objectName: "laneFooter"
                columns: footer.fit.stacked ? 1 : 3
                columnSpacing: 8
                rowSpacing: 3
                Layout.fillWidth: true
                GridLayout {
                    id: score
                    objectName: "laneScore"
                    columns: footer.fit.stacked ? 2 : 1
                    columnSpacing: 6
                    rowSpacing: 0
                    PlainText {
                        text: root.side?.kda ?? ""
                        font: footer.fit.stacked ? Theme.headlineFont : Theme.numberFont
                        color: Theme.text
                        LayoutMirroring.enabled: false
                        Layout.alignment: Qt.AlignBaseline
                    }
                    PlainText {
                        text: root.side?.cs ?? ""
                        font: Theme.captionFont
                        color: Theme.textSecondary
                        Layout.alignment: Qt.AlignBaseline
                    }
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
