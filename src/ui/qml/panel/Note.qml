pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// An explanatory line of the panel: small, secondary, wrapping in height. Left out while empty.
PlainText {
    visible: text.length > 0
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    font: Theme.subheadlineFont
    color: Theme.textSecondary
}
