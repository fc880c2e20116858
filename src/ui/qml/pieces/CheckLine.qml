pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A tick box with its label; a click asks for the other state. Given less than its width, the
// label wraps.
RowLayout {
    id: line
    property string title
    property bool checked: false
    signal toggled(bool checked)

    spacing: 6
    // Its own width at most; a layout short of room may give it less.
    Layout.fillWidth: true
    Layout.maximumWidth: implicitWidth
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
    PlainText { text: line.title; font: Theme.bodyFont; wrapMode: Text.Wrap; Layout.fillWidth: true }
    TapHandler { onTapped: line.toggled(!line.checked) }
}
