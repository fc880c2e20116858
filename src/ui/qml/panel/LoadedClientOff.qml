pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The client-off page as the panel's page loader makes it from its address: its bindings read
// the panel (`view`) through the loader's scope.
Item {
    implicitHeight: notice.implicitHeight + 72
    ClientOffNotice {
        id: notice
        y: 72
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 480)
        clientOff: view.shell.clientOff ?? null
    }
}
