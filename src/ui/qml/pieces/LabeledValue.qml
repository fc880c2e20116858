pragma ComponentBehavior: Bound
// A label, a gap and a bold value, for a caller's row.
import QtQuick
import QtQuick.Layouts
import Tovlin

RowLayout {
    id: row
    property string label
    property string value
    property color valueColor: Theme.text

    PlainText { text: row.label; font: Theme.bodyFont; color: Theme.textSecondary }
    Item { Layout.fillWidth: true }
    PlainText { text: row.value; font.pixelSize: Theme.bodyFont.pixelSize; font.bold: true; color: row.valueColor }
}
