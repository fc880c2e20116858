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
    // The label's face; the value is its bold form.
    property font textFont: Theme.bodyFont

    PlainText { text: row.label; font: row.textFont; color: Theme.textSecondary }
    Item { Layout.fillWidth: true }
    PlainText { text: row.value; font.family: row.textFont.family; font.pixelSize: row.textFont.pixelSize; font.bold: true; color: row.valueColor }
}
