pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The draft's header line: the countdown ring while the phase has a deadline, then on the first
// baseline, 12 apart, the headline, the side line (which side, who picks first) and, once the
// pick is locked, how many players still have to pick. Short of room, each text wraps in its
// own place: the headline keeps its line while it can, the two lines share what it leaves.
RowLayout {
    id: header
    objectName: "draftHeader"
    property var draft: ({})
    property bool hasDeadline: false
    // Where the header's texts end (the side and picks-left lines included), in its own space.
    readonly property real textEnd: texts.x + texts.drawnEnd

    spacing: 12

    CountdownRing {
        objectName: "draftRing"
        visible: header.hasDeadline
        size: 28
    }
    Item {
        id: texts
        Layout.fillWidth: true
        readonly property real gap: 12
        readonly property bool sideShown: side.text.length > 0
        readonly property bool picksShown: picksLeft.text.length > 0
        readonly property int lines: (sideShown ? 1 : 0) + (picksShown ? 1 : 0)
        // The headline's width: its own, or all there is.
        readonly property real titleWidth: Math.min(titleMeasure.implicitWidth, width)
        // What the headline leaves the two lines, each taking its own width or its share.
        readonly property real rest: Math.max(0, width - titleWidth - gap * lines)
        readonly property real sideNatural: sideShown ? sideMeasure.implicitWidth : 0
        readonly property real picksNatural: picksShown ? picksMeasure.implicitWidth : 0
        readonly property real sideWidth: !sideShown ? 0
                                          : !picksShown ? Math.min(sideNatural, rest)
                                          : picksNatural <= rest / 2 ? Math.min(sideNatural, rest - picksNatural)
                                          : Math.min(sideNatural, rest / 2)
        readonly property real picksWidth: picksShown ? Math.min(picksNatural, rest - sideWidth) : 0
        readonly property real firstBaseline: Math.max(title.baselineOffset, sideShown ? side.baselineOffset : 0,
                                                  picksShown ? picksLeft.baselineOffset : 0)
        readonly property real drawnEnd: Math.max(title.x + Math.min(title.width, titleMeasure.implicitWidth),
                                                  sideShown ? side.x + side.contentWidth : 0,
                                                  picksShown ? picksLeft.x + picksLeft.contentWidth : 0)
        implicitWidth: titleMeasure.implicitWidth + (sideShown ? gap + sideNatural : 0) + (picksShown ? gap + picksNatural : 0)
        // The one-line widths, apart from the wrapped texts' own.
        PlainText { id: titleMeasure; visible: false; text: title.text; font: title.font }
        PlainText { id: sideMeasure; visible: false; text: side.text; font: side.font }
        PlainText { id: picksMeasure; visible: false; text: picksLeft.text; font: picksLeft.font }
        implicitHeight: Math.max(title.y + title.height, sideShown ? side.y + side.height : 0,
                                 picksShown ? picksLeft.y + picksLeft.height : 0)
        PlainText {
            id: title
            objectName: "draftTitle"
            y: texts.firstBaseline - baselineOffset
            width: texts.titleWidth
            wrapMode: Text.Wrap
            text: header.draft.title
            font.family: Theme.family
            font.pixelSize: 24
            font.weight: Font.Bold
        }
        PlainText {
            id: side
            objectName: "draftSide"
            visible: texts.sideShown
            x: texts.titleWidth + texts.gap
            y: texts.firstBaseline - baselineOffset
            width: texts.sideWidth
            wrapMode: Text.Wrap
            text: header.draft.side || ""
            font: Theme.calloutFont
            color: Theme.lavender
        }
        PlainText {
            id: picksLeft
            objectName: "draftPicksLeft"
            visible: texts.picksShown
            x: texts.titleWidth + texts.gap + (texts.sideShown ? texts.sideWidth + texts.gap : 0)
            y: texts.firstBaseline - baselineOffset
            width: texts.picksWidth
            wrapMode: Text.Wrap
            text: header.draft.picksLeft || ""
            font: Theme.calloutFont
            color: Theme.textSecondary
        }
    }
}
