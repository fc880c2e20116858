pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The note of a mode without advice as the panel's page loader makes it from its address: its
// bindings read the panel (`view`) through the loader's scope.
PlainText {
    objectName: "unsupportedMode"
    text: view.shell.noData || ""
    color: Theme.textSecondary
    wrapMode: Text.Wrap
}
