// A label, a gap and a bold value, for a caller's row.
import QtQuick
import QtQuick.Layouts
import Tovlin

RowLayout {
    property string label
    property string value
    property color valueColor: Theme.text

    Text { text: parent.label; font: Theme.bodyFont; color: Theme.textSecondary }
    Item { Layout.fillWidth: true }
    Text { text: parent.value; font.pixelSize: Theme.bodyFont.pixelSize; font.bold: true; color: parent.valueColor }
}
