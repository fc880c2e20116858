pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The ready check's strip and its rule under it, as the window loads it by address while a
// check is open or leaving.
ColumnLayout {
    id: area
    property var check: null
    signal accept()
    objectName: "readyArea"
    spacing: 0
    ReadyStrip {
        objectName: "readyStrip"
        Layout.fillWidth: true
        check: area.check
        title: Texts.label("ready.title")
        onAccept: area.accept()
    }
    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.line }
}
