pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// The clip control of a highlight or of the playhead: the scissors while unsaved, a spinner
// while saving, the green check once saved (a click shows the clip's file). Without a mark no
// clip can be made now (a preview, a game on, the recording's files on the move): the scissors
// show disabled and take no click.
Item {
    id: control
    objectName: "clipMark"
    property var mark: ({})
    readonly property string phase: control.mark.state || "off"
    signal save()
    signal reveal(string file)

    implicitWidth: 24
    implicitHeight: 24
    enabled: control.phase !== "off"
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
        text: Icons.glyph(control.phase === "saved" ? "checkmark.circle.fill" : "scissors")
        font.family: Icons.family
        font.pixelSize: 15
        Accessible.ignored: true
        color: control.phase === "saved" ? Theme.green : control.enabled ? Theme.text : Theme.textFaint
    }
    HoverHandler { id: hover; cursorShape: control.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
    HelpTip { shown: hover.hovered && !!control.mark.help; text: control.mark.help || ""; delay: 600 }
    TapHandler { onTapped: control.press() }
}
