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
    readonly property real textEnd: texts.x + texts.childrenRect.x + texts.childrenRect.width

    spacing: 12

    CountdownRing {
        objectName: "draftRing"
        visible: header.hasDeadline
        size: 28
    }
    Flow {
        id: texts
        Layout.fillWidth: true
        spacing: 12
        PlainText {
            id: title
            objectName: "draftTitle"
            text: header.draft.title
            font.family: Theme.family
            font.pixelSize: 24
            font.weight: Font.Bold
        }
        PlainText {
            objectName: "draftSide"
            visible: text.length > 0
            height: title.height
            verticalAlignment: Text.AlignBottom
            bottomPadding: 3
            text: header.draft.side || ""
            font: Theme.calloutFont
            color: Theme.lavender
        }
        PlainText {
            objectName: "draftPicksLeft"
            visible: text.length > 0
            height: title.height
            verticalAlignment: Text.AlignBottom
            bottomPadding: 3
            text: header.draft.picksLeft || ""
            font: Theme.calloutFont
            color: Theme.textSecondary
        }
    }
}
