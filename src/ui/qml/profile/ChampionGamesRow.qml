pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One champion: its icon, its name in a 130 column so every row's line starts at the same
// place, then the statistic line over a thin bar filled to `fill`. At least 40 high.
RowLayout {
    id: row
    property var champion: ({})
    property string line
    property real fill: 0

    spacing: 12
    Layout.minimumHeight: 40
    Accessible.role: Accessible.StaticText
    Accessible.name: (champion.name || "") + ", " + line

    Icon {
        source: row.champion.icon || ""
        size: 32
    }
    PlainText {
        objectName: "championName"
        text: row.champion.name || ""
        font.family: Theme.family
        font.pixelSize: 14
        font.weight: Font.DemiBold
        elide: Text.ElideRight
        maximumLineCount: 1
        Layout.preferredWidth: 130
        Layout.maximumWidth: 130
    }
    ColumnLayout {
        spacing: 5
        Layout.fillWidth: true
        PlainText {
            text: row.line
            font: Theme.captionFont
            color: Theme.textSecondary
        }
        RateFill {
            objectName: "championBar"
            fill: row.fill
            fillColor: Theme.textSecondary
            Layout.fillWidth: true
            Layout.preferredHeight: 3
        }
    }
}
