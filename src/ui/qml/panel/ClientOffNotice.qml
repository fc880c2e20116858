pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// While the League client is not running: the logo, the title and the hint, centred.
ColumnLayout {
    id: notice
    objectName: "clientOffNotice"
    property var clientOff: null
    spacing: 10

    TovlinLogo {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 6
        size: 40
        tint: Theme.textSecondary
    }
    PlainText {
        objectName: "clientOffTitle"
        Layout.alignment: Qt.AlignHCenter
        text: notice.clientOff?.title ?? ""
        font: Theme.title3Font
    }
    PlainText {
        objectName: "clientOffHint"
        Layout.alignment: Qt.AlignHCenter
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: notice.clientOff?.hint ?? ""
        font: Theme.calloutFont
        color: Theme.textSecondary
    }
}
