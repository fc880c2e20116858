pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A rate in semibold over a bar 110 wide; the text takes the bar's colour unless given its own.
ColumnLayout {
    id: cell
    property string text
    property real fill: 0
    property color tone: Theme.text
    property color textColor: cell.tone
    property real barHeight: 3
    spacing: 4
    PlainText { objectName: "rateText"; text: cell.text; font.weight: Font.DemiBold; color: cell.textColor }
    RateFill { Layout.preferredWidth: 110; implicitHeight: cell.barHeight; fill: cell.fill; fillColor: cell.tone }
}
