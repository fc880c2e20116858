import QtQuick
import QtQuick.Controls
import Tovlin

// The main window, with the platform's own decorations.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    property var host: null
    readonly property var shell: host && host.shell ? host.shell : ({})

    title: shell.preview ? "Tovlin · " + shell.preview : "Tovlin"
    width: 1200
    height: 760
    minimumWidth: 416
    minimumHeight: 600
    color: Theme.background

    RootView {
        anchors.fill: parent
        host: window.host
    }

    Shortcut {
        sequence: "Ctrl+,"
        onActivated: if (window.host) window.host.command("navigate", { page: "settings" })
    }
    Shortcut {
        sequence: StandardKey.Quit
        onActivated: Qt.quit()
    }
}
