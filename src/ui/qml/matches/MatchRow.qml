pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One stored game as a row (a match row record). The full row: the result bar, the champion
// with its name over the queue, the result over the duration, K / D / A over the ratio and the
// kill participation, CS over its rate, the line-ups where they fit, the items, then the LP
// change over the date and the chevron. `compact` (the narrow places), or a full row that does
// not fit, gives the compact row: the result bar, the champion, a text block of the result and
// queue, K / D / A with the kill participation, CS and the duration, then the line-ups, the
// items and the LP change with the date in the first arrangement that fits.
Rectangle {
    id: root
    // Null while the row's delegate goes away.
    property var row: ({})
    property bool compact: false
    signal clicked()

    readonly property int itemCount: row?.items?.count ?? 0
    readonly property bool hasLineup: !!row?.lineup
    readonly property bool hasKda: (row?.kda?.length ?? 0) >= 3
    // The line-up block: five icons of 16, 2 apart.
    readonly property real lineupWidth: 5 * 16 + 4 * 2
    readonly property real chevronWidth: 16
    // The LP and date column's width, measured apart from whichever copy of it shows.
    // Measured as the texts lay themselves out (a metrics box's width falls short of it).
    readonly property real trailingWidth: Math.ceil(Math.max(lpMeasure.implicitWidth, whenMeasure.implicitWidth))
    PlainText { id: lpMeasure; visible: false; text: root.row?.lp || ""; font: Qt.font({ family: Theme.family, pixelSize: 12, weight: Font.DemiBold }) }
    PlainText { id: whenMeasure; visible: false; text: root.row?.when ?? ""; font: Theme.captionFont }
    // The full row's natural width without the line-up: its padding, its parts 14 apart (the
    // flexible space at its least) and the widths of its columns.
    readonly property real fullNatural: {
        const parts = [4, 44, 150, 90, root.hasKda ? 130 : 0, 80,
                       itemCount > 0 ? itemCount * 26 + (itemCount - 1) * 3 : 0, 8,
                       trailingWidth, chevronWidth].filter((w) => w > 0)
        return 24 + parts.reduce((a, b) => a + b, 0) + 14 * (parts.length - 1)
    }
    readonly property var parts: MatchLayout.rowParts(width, fullNatural, hasLineup ? lineupWidth + 14 : 0)
    readonly property bool full: !compact && parts.full
    // The compact row's rest: the first of its four arrangements that fits.
    readonly property real restWidth: width - 20 - (4 + 40 + 140 + 3 * 10)
    readonly property int arrangement: MatchLayout.compactArrangement(
        restWidth, hasLineup ? lineupWidth : 0, itemCount > 0 ? itemCount * 22 + (itemCount - 1) * 2 : 0,
        itemCount > 0 ? Math.max(Math.min(itemCount, 4), itemCount - 4) * 24 - 2 : 0, trailingWidth)

    // The compact row's least width: its fixed block, then the items in two lines over the LP
    // change and the date.
    readonly property real leastWidth: 20 + 4 + 40 + 140 + 4 * 10 + Math.max(
        itemCount > 0 ? Math.max(Math.min(itemCount, 4), itemCount - 4) * 24 - 2 : 0, trailingWidth)

    implicitHeight: (full ? fullContent.implicitHeight + 16 : compactContent.implicitHeight + 14)
    radius: 8
    color: full ? (row?.open ? Theme.raised : Theme.card)
         : row?.open ? Theme.selected : compact ? "transparent" : Theme.card
    Accessible.role: Accessible.Button
    Accessible.name: [row?.result, row?.champion?.name, row?.queue || "", row?.duration].join(" ")
    Accessible.onPressAction: root.clicked()

    // The two team lines, the player's own champion framed; one element for accessibility.
    component Lineup: Column {
        id: lineup
        objectName: "rowLineup"
        spacing: 2
        Accessible.role: Accessible.StaticText
        Accessible.name: root.row?.lineup?.spoken ?? ""
        Row {
            spacing: 2
            Repeater {
                model: root.row?.lineup?.ours ?? null
                Icon {
                    id: ally
                    required property var model
                    size: 16
                    source: ally.model.icon || ""
                    Rectangle {
                        objectName: "ownFrame"
                        anchors.fill: parent
                        visible: ally.model.id === root.row?.lineup?.me
                        radius: 3
                        color: "transparent"
                        border.width: 1.5
                        border.color: Theme.lavender
                    }
                }
            }
        }
        Row {
            spacing: 2
            Repeater {
                model: root.row?.lineup?.theirs ?? null
                Icon { required property var icon; size: 16; source: icon || "" }
            }
        }
        HoverHandler { id: lineupHover }
        HelpTip { shown: lineupHover.hovered; text: root.row?.lineup?.help ?? "" }
    }
    // The items, in one line or the first four over the rest.
    component Items: Column {
        id: items
        objectName: "rowItems"
        property real size: 22
        property real gap: 2
        property bool twoLines: false
        spacing: 2
        Row {
            spacing: items.gap
            Repeater {
                model: root.row?.items ?? null
                Icon { required property var icon; required property int index; visible: !items.twoLines || index < 4; size: items.size; source: icon || "" }
            }
        }
        Row {
            visible: items.twoLines && root.itemCount > 4
            spacing: items.gap
            Repeater {
                model: items.twoLines ? root.row?.items ?? null : null
                Icon { required property var icon; required property int index; visible: index >= 4; size: items.size; source: icon || "" }
            }
        }
    }
    // The LP change over the date, at the trailing edge.
    component Trailing: ColumnLayout {
        id: trailing
        property int align: Qt.AlignRight
        spacing: 2
        PlainText {
            objectName: "rowLp"
            visible: text.length > 0
            text: root.row?.lp || ""
            font.family: Theme.family
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: root.row?.lpUp === false ? Theme.red : root.row?.lpUp === true ? Theme.green : Theme.textSecondary
            Layout.alignment: trailing.align
        }
        PlainText {
            objectName: "rowWhen"
            visible: text.length > 0
            text: root.row?.when ?? ""
            font: Theme.captionFont
            color: Theme.textSecondary
            Layout.alignment: trailing.align
        }
    }
    component ResultBar: Rectangle {
        implicitWidth: 4
        implicitHeight: 44
        radius: 2
        color: root.row?.win ? Theme.green : Theme.red
    }

    RowLayout {
        id: fullContent
        visible: root.full
        x: 12
        y: 8
        width: root.width - 24
        spacing: 14
        ResultBar {}
        Icon { size: 44; Layout.preferredWidth: size; Layout.preferredHeight: size; source: root.row?.champion?.icon || "" }
        ColumnLayout {
            spacing: 2
            Layout.preferredWidth: 150
            Layout.maximumWidth: 150
            PlainText {
                objectName: "rowChampion"
                text: root.row?.champion?.name ?? ""
                font: Theme.headlineFont
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            PlainText {
                text: root.row?.queue ?? ""
                font: Theme.captionFont
                color: Theme.textSecondary
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        ColumnLayout {
            spacing: 2
            Layout.preferredWidth: 90
            Layout.maximumWidth: 90
            PlainText { objectName: "rowResult"; text: root.row?.result ?? ""; font.family: Theme.family; font.pixelSize: 13; font.weight: Font.Bold; color: root.row?.win ? Theme.green : Theme.red }
            PlainText { text: root.row?.duration ?? ""; font: Theme.captionFont; color: Theme.textSecondary }
        }
        ColumnLayout {
            visible: root.hasKda
            spacing: 2
            Layout.preferredWidth: 130
            Layout.maximumWidth: 130
            KdaText { kda: root.row?.kda || []; font: Qt.font({ family: Theme.family, pixelSize: 13, weight: Font.Bold }) }
            RowLayout {
                spacing: 0
                PlainText { text: root.row?.ratio || ""; font: Theme.captionFont; color: Theme.textSecondary }
                KpText { row: root.row; prefix: root.row?.ratio ? " · " : "" }
            }
        }
        ColumnLayout {
            spacing: 2
            Layout.preferredWidth: 80
            Layout.maximumWidth: 80
            PlainText { text: root.row?.cs ?? ""; font.family: Theme.family; font.pixelSize: 13; font.weight: Font.Bold }
            PlainText { text: root.row?.csRate ?? ""; font: Theme.captionFont; color: Theme.textSecondary }
        }
        Lineup { visible: root.hasLineup && root.parts.lineup }
        Items { visible: root.itemCount > 0; size: 26; gap: 3 }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
        Trailing {}
        PlainText {
            objectName: "rowChevron"
            text: Icons.glyph("chevron.down")
            rotation: root.row?.open ? 180 : 0
            font.family: Icons.family
            font.pixelSize: 16
            color: Theme.textFaint
            horizontalAlignment: Text.AlignHCenter
        }
    }

    RowLayout {
        id: compactContent
        visible: !root.full
        x: 10
        y: 7
        width: root.width - 20
        spacing: 10
        ResultBar {}
        Icon { objectName: "compactIcon"; size: 40; Layout.preferredWidth: size; Layout.preferredHeight: size; source: root.row?.champion?.icon || "" }
        // The text block: the result and the queue, K / D / A with the kill participation, then
        // CS and the duration.
        ColumnLayout {
            id: compactText
            objectName: "compactText"
            readonly property real blockWidth: 140
            spacing: 1
            Layout.minimumWidth: blockWidth
            Layout.preferredWidth: blockWidth
            Layout.maximumWidth: blockWidth
            Layout.fillWidth: false
            // The result, then the queue cut at the block's end: widths by bindings alone, so
            // every row cuts the same text at the same place, whatever its layout did before.
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(resultWord.implicitHeight, queueWord.implicitHeight)
                PlainText { id: resultWord; text: root.row?.result ?? ""; font.family: Theme.family; font.pixelSize: 12; font.weight: Font.DemiBold; color: root.row?.win ? Theme.green : Theme.red }
                PlainText {
                    id: queueWord
                    readonly property bool cutAllowed: true
                    x: resultWord.implicitWidth
                    width: Math.max(0, compactText.blockWidth - x)
                    text: root.row?.queueNamed && root.row?.queue ? " · " + root.row.queue : ""
                    font.family: Theme.family
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                }
            }
            RowLayout {
                spacing: 6
                KdaText { kda: root.row?.kda || []; font: Qt.font({ family: Theme.family, pixelSize: 14, weight: Font.DemiBold }) }
                KpText { row: root.row }
            }
            PlainText { text: GameTexts.joined([root.row?.cs, root.row?.duration]); font: Theme.captionFont; color: Theme.textSecondary }
        }
        // Arrangements 1 to 3: in one line.
        RowLayout {
            visible: root.arrangement < 4
            spacing: 10
            Layout.fillWidth: true
            Lineup { visible: root.hasLineup && root.arrangement <= 2 }
            Items { visible: root.itemCount > 0; twoLines: root.arrangement > 1 }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
            Trailing {}
        }
        // Arrangement 4: the items in two lines over the LP change and the date, leading; the
        // space after them takes the rest, so no part moves apart from the others.
        ColumnLayout {
            objectName: "compactStack"
            visible: root.arrangement === 4
            spacing: 5
            Items { visible: root.itemCount > 0; twoLines: true }
            Trailing { align: Qt.AlignLeft }
        }
        Item { objectName: "compactRest"; visible: root.arrangement === 4; Layout.fillWidth: true }
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    TapHandler { onTapped: root.clicked() }
}
