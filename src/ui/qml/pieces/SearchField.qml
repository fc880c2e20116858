pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Tovlin

// A one-line text field in the panel's look, with its placeholder drawn as plain text.
T.TextField {
    id: field
    property string hint
    property string hintPlace: "above"  // where the hint's tip stands (HelpTip.place)
    property string placeholder

    implicitWidth: 200
    implicitHeight: 30
    verticalAlignment: TextInput.AlignVCenter
    leftPadding: 8
    rightPadding: 8
    maximumLength: 40
    font: Theme.bodyFont
    color: Theme.text
    selectionColor: Theme.selected
    selectedTextColor: Theme.text
    inputMethodHints: Qt.ImhNoPredictiveText
    Accessible.description: hint

    background: Rectangle {
        radius: 8
        color: Theme.well
        border.width: 1
        border.color: field.activeFocus ? Theme.lavender : Theme.line
    }
    PlainText {
        objectName: "placeholder"
        visible: field.text.length === 0
        x: field.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        width: field.width - field.leftPadding - field.rightPadding
        elide: Text.ElideRight
        text: field.placeholder
        font: Theme.bodyFont
        color: Theme.textTertiary
    }
    HoverHandler { id: hover }
    HelpTip { objectName: "searchTip"; shown: hover.hovered; place: field.hintPlace; text: field.hint }
}
