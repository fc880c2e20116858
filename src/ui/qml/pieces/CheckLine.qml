pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A tick box with its label; a click asks for the other state.
RowLayout {
    id: line
    property string title
    property bool checked: false
    // The label wraps in the width the line is given, instead of keeping its one line.
    property bool wraps: false
    signal toggled(bool checked)

    spacing: 6
    Layout.fillWidth: false
    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.checked: checked
    Accessible.onToggleAction: line.toggled(!line.checked)

    Rectangle {
        objectName: "box"
        implicitWidth: 16
        implicitHeight: 16
        radius: 4
        color: line.checked ? Theme.lavender : "transparent"
        border.width: line.checked ? 0 : 1
        border.color: Theme.textTertiary
        PlainText {
            anchors.centerIn: parent
            visible: line.checked
            text: "✓"
            font.family: Theme.family
            font.pixelSize: 12
            font.weight: Font.Bold
            color: Theme.surface
        }
    }
    TextMetrics { id: labelWidth; font: Theme.bodyFont; text: line.title }
    PlainText {
        Layout.fillWidth: line.wraps
        Layout.preferredWidth: Math.ceil(labelWidth.advanceWidth)
        Layout.maximumWidth: Math.ceil(labelWidth.advanceWidth)
        wrapMode: line.wraps ? Text.Wrap : Text.NoWrap
        text: line.title
        font: Theme.bodyFont
    }
    TapHandler { onTapped: line.toggled(!line.checked) }
}
