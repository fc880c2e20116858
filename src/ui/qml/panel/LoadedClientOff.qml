pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The client-off page as the panel's page loader makes it from its address: the panel is
// given at its making.
Item {
    id: loaded
    required property PanelView panel
    implicitHeight: notice.implicitHeight + 72
    ClientOffNotice {
        id: notice
        y: 72
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 480)
        clientOff: loaded.panel.shell.clientOff ?? null
    }
}
