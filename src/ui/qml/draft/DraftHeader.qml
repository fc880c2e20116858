import QtQuick
import QtQuick.Layouts
import Tovlin
import "../frame"
import "../panel"

// The draft's header line: the countdown ring while the phase has a deadline, the headline,
// and under it the side line and how many players still have to pick.
RowLayout {
    id: header
    objectName: "draftHeader"
    property var draft: ({})
    property bool hasDeadline: false
    readonly property alias titleItem: title

    spacing: 12

    CountdownRing {
        objectName: "draftRing"
        visible: header.hasDeadline
        size: 44
    }
    ColumnLayout {
        spacing: 2
        PlainText {
            id: title
            objectName: "draftTitle"
            text: header.draft.title || ""
            font: Theme.titleFont
        }
        PlainText {
            objectName: "draftSide"
            visible: text.length > 0
            text: header.draft.side || ""
            font: Theme.captionFont
            color: Theme.textSecondary
        }
        PlainText {
            objectName: "draftPicksLeft"
            visible: text.length > 0
            text: header.draft.picksLeft || ""
            font: Theme.captionFont
            color: Theme.textSecondary
        }
    }
}
