import QtQuick
import QtQuick.Layouts
import Tovlin

// A champion's name line: the name, its tier chip when a tier is known, the rare-role text, the
// rank change since the last patch and the mastery text. `row` is a champion row record.
RowLayout {
    id: line
    property var row: ({})
    readonly property bool hasTier: row.tier !== null && row.tier !== undefined

    spacing: 6

    PlainText {
        objectName: "championName"
        text: line.row.name || ""
        font: Theme.headlineFont
        elide: Text.ElideRight
        Layout.maximumWidth: 200
    }
    TierChip {
        visible: line.hasTier && text.length > 0
        tier: line.hasTier ? line.row.tier : 0
        text: line.hasTier && Texts.tierText(line.row.tier)
    }
    PlainText {
        visible: !!line.row.rare
        text: line.row.rare || ""
        font: Theme.captionFont
        color: Theme.textTertiary
    }
    PlainText {
        id: moved
        objectName: "rankMoved"
        visible: !!line.row.moved
        text: line.row.moved ? line.row.moved.text : ""
        font.family: Theme.family
        font.pixelSize: 12
        font.weight: Font.Bold
        color: line.row.moved ? Theme.tint(line.row.moved.tint) : Theme.text
        HoverHandler { id: movedHover }
        HelpTip { shown: movedHover.hovered; text: line.row.moved ? line.row.moved.help : "" }
    }
    PlainText {
        visible: !!line.row.mastery
        text: line.row.mastery || ""
        font.family: Theme.family
        font.pixelSize: 12
        font.weight: Font.Bold
        color: Theme.lavender
    }
    // The room left over goes after the pieces.
    Item { Layout.fillWidth: true }
}
