import QtQuick
import QtQuick.Layouts
import Tovlin

// A rate in its colour over a bar 110 wide.
ColumnLayout {
    property string text
    property real fill: 0
    property color tone: Theme.text
    spacing: 4
    PlainText { text: parent.text; font.weight: Font.DemiBold; color: parent.tone }
    RateFill { Layout.preferredWidth: 110; fill: parent.fill; fillColor: parent.tone }
}
