pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One champion of a lane's pool: icon, name with its tier, the games line with its rate in
// the rate's tone, the verdict badge and the place move since last patch. Read as one element.
RowLayout {
    id: row
    objectName: "poolRow"
    property var entry: ({})
    readonly property string line: entry.line || ""
    readonly property string rate: entry.rate || ""
    readonly property int at: rate.length > 0 ? line.indexOf(rate) : -1

    spacing: 12
    Layout.minimumHeight: 40
    Accessible.role: Accessible.StaticText
    Accessible.name: [entry.champion ? entry.champion.name : "", entry.tierText, line, entry.words, entry.moved]
                     .filter((t) => !!t).join(", ")

    Icon { source: row.entry.champion ? (row.entry.champion.icon || "") : ""; size: 32 }
    ColumnLayout {
        spacing: 2
        Layout.fillWidth: true
        RowLayout {
            spacing: 6
            PlainText {
                text: row.entry.champion ? row.entry.champion.name : ""
                font.family: Theme.family
                font.pixelSize: 14
                font.weight: Font.DemiBold
                maximumLineCount: 1
            }
            TierChip {
                objectName: "tierBadge"
                visible: row.entry.tier !== undefined && row.entry.tier !== null
                tier: row.entry.tier || 0
                text: row.entry.tierText || ""
            }
        }
        Row {
            objectName: "poolLine"
            PlainText {
                text: row.at < 0 ? row.line : row.line.slice(0, row.at)
                font: Theme.captionFont
                color: Theme.textSecondary
            }
            PlainText {
                objectName: "poolRate"
                visible: row.at >= 0
                text: row.rate
                font.family: Theme.family
                font.pixelSize: 12
                font.weight: Font.Bold
                color: Theme.tone(row.entry.tone || "muted")
            }
            PlainText {
                visible: row.at >= 0
                text: row.at < 0 ? "" : row.line.slice(row.at + row.rate.length)
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }
    }
    Item { Layout.minimumWidth: 8; Layout.fillWidth: true }
    Rectangle {
        objectName: "verdictBadge"
        implicitWidth: verdict.implicitWidth + 16
        implicitHeight: 20
        radius: 10
        color: "transparent"
        border.color: Theme.line
        PlainText {
            id: verdict
            anchors.centerIn: parent
            text: row.entry.words || ""
            font.family: Theme.family
            font.pixelSize: 12
            font.weight: Font.Bold
        }
    }
    PlainText {
        objectName: "placeMove"
        visible: !!row.entry.moved
        text: row.entry.moved || ""
        horizontalAlignment: Text.AlignRight
        font.family: Theme.family
        font.pixelSize: 12
        font.weight: Font.Bold
        color: row.entry.up ? Theme.green : Theme.red
        Layout.minimumWidth: 36
        HoverHandler { id: moveHover }
        HelpTip { shown: moveHover.hovered; text: row.entry.movedHelp || ""; delay: 600 }
    }
}
