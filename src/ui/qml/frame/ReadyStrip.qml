pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The strip under the top bar while a ready check is open: the logo, the title, the accept.
Rectangle {
    id: strip
    property var check: null
    property string title: ""
    signal accept()

    implicitHeight: 56
    color: Theme.raised

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 14
        TovlinLogo {
            objectName: "readyLogo"
            size: 22
        }
        PlainText {
            objectName: "readyTitle"
            text: strip.title
            font.family: Theme.family
            font.pixelSize: 16
            font.weight: Font.Bold
            color: Theme.text
        }
        ReadyAccept {
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            check: strip.check
            hint: true
            lineRoom: strip.height
            onAccept: strip.accept()
        }
        // The rest of the strip, so the pieces keep their places when the accept part changes.
        Item { Layout.fillWidth: true }
    }
}
