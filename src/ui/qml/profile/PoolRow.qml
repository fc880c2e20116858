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
        // The name with its tier whole; the line under it wraps.
        RowLayout {
            spacing: 6
            Layout.minimumWidth: implicitWidth
            PlainText {
                objectName: "poolName"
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
        // The line with its rate in the rate's tone, wrapping where the row is short; its
        // pieces escaped, so only the rate's look is markup.
        MarkupText {
            objectName: "poolLine"
            text: row.at < 0 ? Markup.escaped(row.line)
                : Markup.escaped(row.line.slice(0, row.at)) + "<b><font color=\"" + Theme.tone(row.entry.tone || "muted") + "\">"
                  + Markup.escaped(row.rate) + "</font></b>" + Markup.escaped(row.line.slice(row.at + row.rate.length))
            font: Theme.captionFont
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.minimumWidth: 0
        }
    }
    Item { Layout.minimumWidth: 8; Layout.fillWidth: true }
    Rectangle {
        objectName: "verdictBadge"
        implicitWidth: verdict.implicitWidth + 16
        Layout.minimumWidth: implicitWidth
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
