pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One strong champion on a line: icon, name and tier, the win rate's bar, the win rate and the
// pick rate; without statistics only the icon and the name line.
RowLayout {
    id: rowItem
    // A list's row: null for a moment while the list lets the row go.
    property var row: ({})
    property bool pickColumn: true
    readonly property bool hasRate: !!row?.rate
    readonly property color toneColor: Theme.tone(row?.tone || "muted")

    spacing: 12
    implicitHeight: 32

    Icon { size: 28; source: rowItem.row?.icon || "" }
    ChampionLine {
        row: ({ name: rowItem.row?.name, tier: rowItem.row?.tier })
        Layout.preferredWidth: 150
        Layout.maximumWidth: 150
    }
    BoundLoader {
        Layout.fillWidth: true
        Layout.minimumWidth: 24
        active: rowItem.hasRate
        visible: active
        sourceComponent: RateFill {
            objectName: "rateBar"
            fill: Math.min(Math.max(((rowItem.row?.winRate || 0) - 0.44) / 0.14, 0), 1)
            fillColor: rowItem.toneColor
        }
    }
    PlainText {
        visible: rowItem.hasRate
        text: rowItem.row?.rate || ""
        horizontalAlignment: Text.AlignRight
        font.family: Theme.family
        font.pixelSize: Theme.calloutFont.pixelSize
        font.weight: Font.Bold
        color: rowItem.toneColor
        Layout.preferredWidth: 54
    }
    PlainText {
        visible: rowItem.hasRate && rowItem.pickColumn
        text: rowItem.row?.pick || ""
        horizontalAlignment: Text.AlignRight
        font: Theme.subheadlineFont
        color: Theme.textTertiary
        Layout.preferredWidth: 92
    }
    Item { visible: !rowItem.hasRate; Layout.fillWidth: true }
}
