pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The draft's header line: the countdown ring while the phase has a deadline, then on one
// baseline the headline, the side line (which side, who picks first) and, once the pick is
// locked, how many players still have to pick.
RowLayout {
    id: header
    objectName: "draftHeader"
    property var draft: ({})
    property bool hasDeadline: false
    // Where the header's texts end (the side and picks-left lines included), in its own space.
    readonly property real textEnd: texts.x + (picksLeft.visible ? picksLeft.x + picksLeft.width
                                             : side.visible ? side.x + side.width : title.x + title.width)

    spacing: 12

    CountdownRing {
        objectName: "draftRing"
        visible: header.hasDeadline
        size: 28
    }
    // The texts' one-line widths, apart from their wrapped layout.
    TextMetrics { id: titleWidth; readonly property real width: Math.ceil(advanceWidth); font: title.font; text: title.text }
    TextMetrics { id: sideWidth; readonly property real width: Math.ceil(advanceWidth); font: side.font; text: side.text }
    TextMetrics { id: picksWidth; readonly property real width: Math.ceil(advanceWidth); font: picksLeft.font; text: picksLeft.text }
    // On the first baseline; each text wraps in its own place when the row is short.
    RowLayout {
        id: texts
        Layout.fillWidth: true
        spacing: 12
        PlainText {
            id: title
            objectName: "draftTitle"
            Layout.fillWidth: true
            Layout.preferredWidth: titleWidth.width
            Layout.maximumWidth: titleWidth.width
            Layout.alignment: Qt.AlignLeft | Qt.AlignBaseline
            wrapMode: Text.Wrap
            text: header.draft.title
            font.family: Theme.family
            font.pixelSize: 24
            font.weight: Font.Bold
        }
        PlainText {
            id: side
            objectName: "draftSide"
            visible: text.length > 0
            Layout.fillWidth: true
            Layout.preferredWidth: sideWidth.width
            Layout.maximumWidth: sideWidth.width
            Layout.alignment: Qt.AlignLeft | Qt.AlignBaseline
            wrapMode: Text.Wrap
            text: header.draft.side || ""
            font: Theme.calloutFont
            color: Theme.lavender
        }
        PlainText {
            id: picksLeft
            objectName: "draftPicksLeft"
            visible: text.length > 0
            Layout.fillWidth: true
            Layout.preferredWidth: picksWidth.width
            Layout.maximumWidth: picksWidth.width
            Layout.alignment: Qt.AlignLeft | Qt.AlignBaseline
            wrapMode: Text.Wrap
            text: header.draft.picksLeft || ""
            font: Theme.calloutFont
            color: Theme.textSecondary
        }
        Item { Layout.fillWidth: true }
    }
}
