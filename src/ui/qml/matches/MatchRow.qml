pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One stored game as a row (a match row record): result, champion, queue and position, K / D / A
// with the ratio and the kill participation, CS, items, the line-ups, then the LP change and the
// date. `compact` (the narrow places) stacks the result, K / D / A and CS in one text block and
// leaves out the line-ups and the items.
Rectangle {
    id: root
    // Null while the row's delegate goes away.
    property var row: ({})
    property bool compact: false
    signal clicked()

    readonly property int itemCount: row?.items?.count ?? 0
    // The widths of the fixed columns (with their gaps and the gap before the filler), of the
    // items and of the line-up, each with its gap; the parts that fit come from MatchLayout.
    readonly property real baseWidth: (compact ? 40 + 140 + 2 * content.spacing : 44 + 130 + 130 + 80 + 4 * content.spacing)
                                      + (trailing.implicitWidth > 0 ? trailing.implicitWidth + content.spacing : 0)
    readonly property var parts: MatchLayout.rowParts(content.width, baseWidth,
                                                      itemCount > 0 ? itemCount * 26 - 2 + content.spacing : 0,
                                                      5 * 18 + 4 * 2 + content.spacing)

    implicitHeight: content.implicitHeight + 16
    radius: 12
    color: row?.open ? Theme.selected : (hover.hovered ? Theme.wellRaised : Theme.well)
    border.color: row?.open ? Theme.lavender : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: [row?.result, row?.champion?.name, row?.queue || "", row?.duration].join(" ")
    Accessible.onPressAction: root.clicked()

    Rectangle {
        width: 4
        height: root.height - 16
        x: 0
        y: 8
        radius: 2
        color: root.row?.win ? Theme.green : Theme.red
    }
    RowLayout {
        id: content
        x: 14
        y: 8
        width: root.width - 24
        spacing: 12
        Icon { size: root.compact ? 40 : 44; Layout.preferredWidth: size; Layout.preferredHeight: size; round: true; source: root.row?.champion?.icon || "" }
        // The compact row's text block: the result and the queue, K / D / A with the kill
        // participation, then CS and the duration.
        ColumnLayout {
            visible: root.compact
            spacing: 1
            Layout.preferredWidth: 140
            Layout.fillWidth: false
            RowLayout {
                spacing: 0
                Layout.fillWidth: true
                PlainText { text: root.row?.result ?? ""; font: Theme.captionFont; color: root.row?.win ? Theme.green : Theme.red }
                PlainText {
                    readonly property bool cutAllowed: true
                    text: root.row?.queue ? " · " + root.row.queue : ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            RowLayout {
                spacing: 6
                KdaText { kda: root.row?.kda || []; font: Theme.headlineFont }
                KpText { row: root.row }
            }
            PlainText { text: GameTexts.joined([root.row?.cs, root.row?.duration]); font: Theme.captionFont; color: Theme.textSecondary }
        }
        ColumnLayout {
            visible: !root.compact
            spacing: 2
            Layout.preferredWidth: 130
            Layout.fillWidth: false
            PlainText { objectName: "rowResult"; text: root.row?.result ?? ""; font.pixelSize: 13; font.weight: Font.Bold; color: root.row?.win ? Theme.green : Theme.red }
            PlainText {
                text: GameTexts.joined([root.row?.queue, root.row?.position])
                font: Theme.captionFont
                color: Theme.textSecondary
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            PlainText { text: root.row?.duration ?? ""; font: Theme.captionFont; color: Theme.textTertiary }
        }
        ColumnLayout {
            visible: !root.compact
            spacing: 2
            Layout.preferredWidth: 130
            Layout.fillWidth: false
            KdaText { kda: root.row?.kda || []; font: Theme.headlineFont }
            RowLayout {
                spacing: 0
                PlainText { text: root.row?.ratio || ""; font: Theme.captionFont; color: Theme.textSecondary }
                KpText { row: root.row; prefix: root.row?.ratio ? " · " : "" }
            }
        }
        ColumnLayout {
            visible: !root.compact
            spacing: 2
            Layout.preferredWidth: 80
            Layout.fillWidth: false
            PlainText { text: root.row?.cs ?? ""; font.pixelSize: 13 }
            PlainText { text: root.row?.csRate ?? ""; font: Theme.captionFont; color: Theme.textSecondary }
        }
        Row {
            objectName: "rowItems"
            visible: !root.compact && root.parts.items
            spacing: 2
            Repeater {
                model: root.row?.items
                Icon { required property var icon; size: 24; source: icon || "" }
            }
        }
        Item { Layout.fillWidth: true }
        Grid {
            objectName: "rowLineup"
            visible: !root.compact && !!root.row?.lineup && root.parts.lineup
            columns: 5
            spacing: 2
            Accessible.role: Accessible.StaticText
            Accessible.name: root.row?.lineup ? root.row?.lineup.spoken : ""
            Repeater {
                model: root.row?.lineup ? root.row?.lineup.ours : null
                Icon {
                    id: ally
                    required property var model
                    size: 18
                    round: true
                    source: ally.model.icon || ""
                    opacity: root.row?.lineup && ally.model.id === root.row?.lineup.me ? 1 : 0.75
                }
            }
            Repeater {
                model: root.row?.lineup ? root.row?.lineup.theirs : null
                Icon { required property var icon; size: 18; round: true; source: icon || ""; opacity: 0.75 }
            }
        }
        // The LP change and the date.
        ColumnLayout {
            id: trailing
            spacing: 2
            PlainText {
                objectName: "rowLp"
                visible: text.length > 0
                text: root.row?.lp || ""
                font: Theme.headlineFont
                color: root.row?.lpUp === false ? Theme.red : root.row?.lpUp === true ? Theme.green : Theme.textSecondary
                Layout.alignment: Qt.AlignRight
            }
            PlainText {
                objectName: "rowWhen"
                visible: text.length > 0
                text: root.row?.when ?? ""
                font: Theme.captionFont
                color: Theme.textTertiary
                Layout.alignment: Qt.AlignRight
            }
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: root.clicked() }
}
