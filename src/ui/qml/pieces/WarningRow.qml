pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A warning with a way out: the triangle mark, the message wrapping, then Retry, which asks
// the shell to load the pick's build again.
RowLayout {
    id: row
    objectName: "warningRow"
    property string text
    property var panel: null
    property font textFont: Theme.bodyFont

    spacing: 10
    PlainText {
        text: Icons.glyph("exclamationmark.triangle")
        font.family: Icons.family
        font.pixelSize: 14
        color: Theme.textSecondary
        Accessible.ignored: true
    }
    PlainText {
        objectName: "warningText"
        Layout.fillWidth: true
        text: row.text
        font: row.textFont
        wrapMode: Text.Wrap
    }
    Item { implicitWidth: 8 }
    RetryButton {
        objectName: "warningRetry"
        panel: row.panel
    }
}
