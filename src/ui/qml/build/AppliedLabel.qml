pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The applied line of an apply record: "✓ Applied" in bold green, then its hint in the
// secondary colour, wrapping.
RowLayout {
    id: label
    objectName: "appliedLine"
    property var line: null
    readonly property string whole: line?.text ?? ""
    readonly property int cut: whole.indexOf(" · ")

    visible: whole.length > 0
    spacing: 6
    PlainText {
        id: mark
        text: label.cut < 0 ? label.whole : label.whole.slice(0, label.cut)
        font.family: Theme.subheadlineFont.family
        font.pixelSize: Theme.subheadlineFont.pixelSize
        font.weight: Font.Bold
        color: Theme.green
        Layout.alignment: Qt.AlignTop
    }
    PlainText {
        visible: text.length > 0
        Layout.fillWidth: true
        text: label.cut < 0 ? "" : label.whole.slice(label.cut + 3)
        font: Theme.subheadlineFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
