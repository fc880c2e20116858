pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A rate in its colour over a bar 110 wide.
ColumnLayout {
    id: cell
    property string text
    property real fill: 0
    property color tone: Theme.text
    spacing: 4
    PlainText { text: cell.text; font.weight: Font.DemiBold; color: cell.tone }
    RateFill { Layout.preferredWidth: 110; fill: cell.fill; fillColor: cell.tone }
}
