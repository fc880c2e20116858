pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// Retry, as wide as its label asks: it asks the shell to load the pick's build again.
SecondaryButton {
    id: button
    property var panel: null
    leftPadding: 14
    rightPadding: 14
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    text: Texts.label("build.retry")
    onClicked: if (button.panel) button.panel.run("retry")
}
