pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A boxed note: the information or alert icon (unless left out), the wrapping text and, when
// it has a title, a button at the trailing edge that keeps its full title; icon and button
// stay with the first line.
Rectangle {
    id: note
    property string text: ""
    property bool alert: false
    property bool symbol: true
    property string button: ""
    property bool buttonEnabled: true
    signal clicked()

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + 24
    radius: 8
    color: alert ? Theme.redDeep : Theme.well
    opacity: enabled ? 1 : 0.45

    RowLayout {
        id: row
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 12
        PlainText {
            visible: note.symbol
            Layout.alignment: Qt.AlignTop
            text: Icons.glyph(note.alert ? "exclamationmark.circle" : "info.circle")
            font.family: Icons.family
            font.pixelSize: 13
            color: note.alert ? Theme.red : Theme.textSecondary
            Accessible.ignored: true
        }
        CoachText {
            objectName: "noteText"
            Layout.alignment: Qt.AlignTop
            text: note.text
        }
        CoachButton {
            objectName: "noteButton"
            visible: note.button.length > 0
            text: note.button
            enabled: note.buttonEnabled
            onClicked: note.clicked()
        }
    }
}
