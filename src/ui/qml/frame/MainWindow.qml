import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tovlin

// The main window, with the platform's own decorations.
ApplicationWindow {
    id: window
    objectName: "mainWindow"
    property var host: null
    readonly property var shell: window.host.shell

    title: shell.preview ? "Tovlin · " + shell.preview : "Tovlin"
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
    readonly property bool onScreen: visible && visibility !== Window.Minimized && visibility !== Window.Hidden
    onOnScreenChanged: Clocks.shown = onScreen
    Component.onCompleted: Clocks.shown = onScreen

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
