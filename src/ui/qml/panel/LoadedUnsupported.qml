pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The note of a mode without advice as the panel's page loader makes it from its address: the panel
// is given at its making.
PlainText {
    required property PanelView panel
    objectName: "unsupportedMode"
    text: panel.shell.noData || ""
    font: Theme.calloutFont
    color: Theme.textSecondary
    wrapMode: Text.Wrap
}
