pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A champion's name line: the name, its tier chip when a tier is known, the rare-role text, the
// rank change since the last patch and the mastery text. `row` is a champion row record.
RowLayout {
    id: line
    // A list's row: null for a moment while the list lets the line go.
    property var row: ({})
    readonly property var rankMove: row?.moved ?? null
    readonly property bool hasTier: (row?.tier ?? null) !== null

    spacing: 6

    PlainText {
        objectName: "championName"
        text: line.row?.name || ""
        font.family: Theme.family
        font.pixelSize: Theme.calloutFont.pixelSize
        font.weight: Font.Bold
        elide: Text.ElideRight
        Layout.maximumWidth: 200
    }
    TierChip {
        visible: line.hasTier && text.length > 0
        tier: line.hasTier ? line.row.tier : 0
        text: line.hasTier ? Texts.tierText(line.row.tier) : ""
    }
    PlainText {
        visible: text.length > 0
        text: line.row?.rare || ""
        font: Theme.subheadlineFont
        color: Theme.textTertiary
    }
    // The rank change and the mastery text, each made only when the row has one.
    BoundLoader {
        active: line.rankMove !== null
        visible: active
        sourceComponent: PlainText {
            objectName: "rankMoved"
            text: line.rankMove?.text ?? ""
            font.family: Theme.family
            font.pixelSize: Theme.subheadlineFont.pixelSize
            font.weight: Font.Bold
            color: line.rankMove ? Theme.tint(line.rankMove.tint) : Theme.text
            HoverHandler { id: movedHover }
            HelpTip { shown: movedHover.hovered; place: "below"; text: line.rankMove?.help ?? "" }
        }
    }
    BoundLoader {
        active: (line.row?.mastery || "").length > 0
        visible: active
        sourceComponent: PlainText {
            objectName: "masteryText"
            text: line.row?.mastery || ""
            font.family: Theme.family
            font.pixelSize: Theme.subheadlineFont.pixelSize
            font.weight: Font.Bold
            color: Theme.lavender
            HoverHandler { id: masteryHover }
            // Beside the text, centred on the block the line heads (with its caption) and ending
            // within it, so within the row and clear of what the row holds after the block (its
            // remove button, its rates): above stands the list's title or the row before, under it
            // the next row.
            HelpTip { objectName: "masteryTip"; shown: masteryHover.hovered; place: "after"; band: line.parent; text: Texts.label("champion.mastery") }
        }
    }
    // The room left over goes after the pieces.
    Item { Layout.fillWidth: true }
}
