pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// The clip control of a highlight or of the playhead: the scissors while unsaved, a spinner
// while saving, the green check once saved (a click shows the clip's file).
Item {
    id: control
    objectName: "clipMark"
    property var mark: ({})
    readonly property string phase: control.mark.state || "save"
    signal save()
    signal reveal(string file)

    implicitWidth: 24
    implicitHeight: 24
    Accessible.role: control.phase === "saving" ? Accessible.Indicator : Accessible.Button
    Accessible.name: control.mark.help || ""
    Accessible.onPressAction: control.press()
    function press() {
        if (control.phase === "save") control.save()
        else if (control.phase === "saved" && control.mark.file) control.reveal(control.mark.file)
    }

    BusyIndicator {
        anchors.fill: parent
        visible: control.phase === "saving"
        running: visible
    }
    PlainText {
        objectName: "clipGlyph"
        anchors.centerIn: parent
        visible: control.phase !== "saving"
        text: control.phase === "saved" ? "✔" : "✂"
        color: control.phase === "saved" ? Theme.green : Theme.text
        font.pixelSize: 15
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    ToolTip.visible: hover.hovered && !!control.mark.help
    ToolTip.text: control.mark.help || ""
    ToolTip.delay: 600
    TapHandler { onTapped: control.press() }
}
