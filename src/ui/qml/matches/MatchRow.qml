pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One stored game as a row (a match row record): result, champion, queue and position, K / D / A
// with the ratio, CS, items, the line-ups and the LP change; `compact` leaves out the line-ups
// and the items for the wide layout's narrow list column.
Rectangle {
    id: root
    // Null while the row's delegate goes away.
    property var row: ({})
    property bool compact: false
    signal clicked()

    readonly property bool kpShown: !compact && !!row?.kp
    readonly property int itemCount: row?.items?.count ?? 0
    // The widths of the fixed columns (with their gaps and the gap before the filler), of the
    // items and of the line-up, each with its gap; the parts that fit come from MatchLayout.
    readonly property real baseWidth: (compact ? 36 : 44) + (compact ? 110 : 130) + 100 + 80 + 4 * content.spacing
                                      + (kpShown ? 60 + content.spacing : 0)
                                      + ((row?.lp ?? "").length > 0 ? 50 + content.spacing : 0)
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
        Icon { size: root.compact ? 36 : 44; Layout.preferredWidth: size; Layout.preferredHeight: size; round: true; source: root.row?.champion?.icon || "" }
        ColumnLayout {
            spacing: 2
            Layout.preferredWidth: root.compact ? 110 : 130
            Layout.fillWidth: false
            PlainText { objectName: "rowResult"; text: root.row?.result ?? ""; font.pixelSize: 13; font.weight: Font.Bold; color: root.row?.win ? Theme.green : Theme.red }
            PlainText {
                text: GameTexts.joined([root.row?.queue, root.row?.position])
                font: Theme.captionFont
                color: Theme.textSecondary
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            PlainText { text: GameTexts.joined([root.row?.duration, root.row?.when]); font: Theme.captionFont; color: Theme.textTertiary; elide: Text.ElideRight; Layout.fillWidth: true }
        }
        ColumnLayout {
            spacing: 2
            Layout.preferredWidth: 100
            Layout.fillWidth: false
            KdaText { kda: root.row?.kda || []; font: Theme.headlineFont }
            PlainText { text: root.row?.ratio || ""; font: Theme.captionFont; color: Theme.textSecondary }
        }
        ColumnLayout {
            spacing: 2
            Layout.preferredWidth: 80
            Layout.fillWidth: false
            PlainText { text: root.row?.cs ?? ""; font.pixelSize: 13 }
            PlainText { text: root.row?.csRate ?? ""; font: Theme.captionFont; color: Theme.textSecondary }
        }
        ColumnLayout {
            visible: root.kpShown
            spacing: 2
            Layout.preferredWidth: 60
            Layout.fillWidth: false
            PlainText { text: root.row?.kp || ""; font.pixelSize: 13 }
            PlainText { text: root.row?.kpHelp || ""; font: Theme.captionFont; color: Theme.textSecondary; elide: Text.ElideRight; Layout.maximumWidth: 60 }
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
        PlainText {
            objectName: "rowLp"
            visible: text.length > 0
            text: root.row?.lp || ""
            font: Theme.headlineFont
            color: root.row?.lpUp === false ? Theme.red : Theme.green
            horizontalAlignment: Text.AlignRight
            Layout.preferredWidth: 50
        }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: root.clicked() }
}
