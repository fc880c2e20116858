pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The turn-state line heading a draft list (a line record): once the action is done the green
// checkmark, drawn on from its leading edge (faded in under reduced motion), then the text,
// bold when asked, two lines high whatever its length. The mark comes and goes on the
// selection spring.
RowLayout {
    id: line
    property var status: null
    property bool bold: false
    property bool done: false
    property string textName: "turnStateText"

    readonly property SpringProgress coming: SpringProgress { on: line.done }
    readonly property real drawn: coming.value

    visible: !!status && status.text.length > 0
    spacing: 4

    Item {
        objectName: "doneMark"
        visible: line.drawn > 0
        // The mark stands on the text's first baseline as a letter does: its drawn bottom on the
        // text's (drawn, whole-pixel) baseline. The row keeps the text's height.
        Layout.alignment: Qt.AlignTop
        implicitWidth: Theme.reduced ? mark.implicitWidth : mark.implicitWidth * line.drawn
        implicitHeight: stateText.baselineOffset + mark.implicitHeight
        baselineOffset: Math.round(stateText.y + stateText.baselineOffset)
        clip: true
        opacity: Theme.reduced ? line.drawn : 1
        Accessible.ignored: true
        PlainText {
            id: mark
            // How far the symbol's drawing ends above its own baseline: the font's metrics give
            // the whole square the symbol is drawn in, whose drawing ends 5 of its 24 units above
            // the square's foot.
            readonly property real lift: Math.ceil(font.pixelSize * 5 / 24)
            y: Math.round(stateText.y + stateText.baselineOffset) - mark.baselineOffset + lift
            text: Icons.glyph("checkmark")
            font.family: Icons.family
            font.pixelSize: Theme.subheadlineFont.pixelSize
            font.weight: Font.Bold
            color: Theme.green
        }
    }
    PlainText {
        id: stateText
        objectName: line.textName
        Layout.fillWidth: true
        // Two lines are kept, so a shorter text never moves what follows.
        Layout.minimumHeight: 2 * fontInfo.pixelSize * 1.3
        verticalAlignment: Text.AlignTop
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        // Two lines at most; a longer text shows whole in its tip.
        readonly property bool cutAllowed: true
        text: line.status ? line.status.text : ""
        font.family: Theme.family
        font.pixelSize: Theme.subheadlineFont.pixelSize
        font.weight: line.bold ? Font.Bold : Font.Normal
        color: line.status ? Theme.tint(line.status.tint) : Theme.text
        HoverHandler { id: stateHover }
        HelpTip { shown: stateHover.hovered && stateText.truncated; text: stateText.text }
    }
}
