pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tovlin

// The main window, with the platform's own decorations.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    property SnapshotHost host: null
    readonly property string preview: window.host?.shell.preview ?? ""

    title: window.preview ? "Tovlin · " + window.preview : "Tovlin"
    width: 1200
    height: 760
    minimumWidth: 416
    minimumHeight: 600
    color: Theme.background

    // The style's popups (tooltips, menus, the group picker) take the dark theme.
    palette {
        window: Theme.popover
        windowText: Theme.text
        base: Theme.popover
        alternateBase: Theme.raised
        text: Theme.text
        button: Theme.raised
        buttonText: Theme.text
        brightText: Theme.text
        toolTipBase: Theme.popover
        toolTipText: Theme.text
        highlight: Theme.selected
        highlightedText: Theme.text
        placeholderText: Theme.textTertiary
        light: Theme.raised
        midlight: Theme.raised
        mid: Theme.line
        dark: Theme.line
        shadow: Theme.background
    }

    // The clocks tick only while the window is on screen: not hidden, not minimised.
    readonly property bool onScreen: window.visible && window.visibility !== Window.Minimized && window.visibility !== Window.Hidden
    onOnScreenChanged: Clocks.shown = window.onScreen
    Component.onCompleted: Clocks.shown = window.onScreen

    RootView {
        anchors.fill: parent
        host: window.host
    }

    Shortcut {
        sequence: "Ctrl+,"
        onActivated: if (window.host) window.host.command("navigate", { page: "settings" })
    }
    Shortcut {
        // Qt 6.4's lint does not know the StandardKey enumeration.
        sequence: StandardKey.Quit  // qmllint disable unqualified
        onActivated: Qt.quit()
    }
}
