pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tovlin

// A button of the style's look whose text is plain.
Button {
    id: button
    contentItem: PlainText {
        text: button.text
        font: button.font
        color: button.palette.buttonText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
