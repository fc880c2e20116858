pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The lobby scout on one line (a scout record): the title, the summary (two lines at most)
// and an info mark; hovering shows the premade groups, one per line.
RowLayout {
    id: row
    objectName: "scoutRow"
    property var scout: null

    readonly property bool shown: !!scout
    visible: shown
    spacing: 10

    Accessible.role: Accessible.StaticText
    Accessible.name: shown ? scout.title + ", " + scout.line : ""

    PlainText {
        id: title
        Layout.alignment: Qt.AlignLeft | Qt.AlignBaseline
        objectName: "scoutRowTitle"
        text: row.shown ? row.scout.title.toUpperCase() : ""
        renderType: Text.NativeRendering
        font: FontWidths.expanded(Qt.font({ family: Theme.family, pixelSize: 11, weight: Font.Bold, letterSpacing: 0.6 }))
        color: Theme.textSecondary
    }
    PlainText {
        objectName: "scoutLine"
        Layout.alignment: Qt.AlignLeft | Qt.AlignBaseline
        Layout.fillWidth: true
        Layout.preferredWidth: Math.ceil(lineWidth.advanceWidth)
        Layout.maximumWidth: Math.ceil(lineWidth.advanceWidth)
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        text: row.shown ? row.scout.line : ""
        font: Theme.calloutFont
    }
    PlainText {
        id: mark
        objectName: "scoutRowMark"
        Layout.alignment: Qt.AlignLeft | Qt.AlignBaseline
        text: Icons.glyph("info.circle")
        font.family: Icons.family
        font.pixelSize: Theme.captionFont.pixelSize
        color: Theme.textSecondary
        Accessible.ignored: true
        // The symbol stands on the text's baseline as the line's round letters do: its drawn
        // bottom where theirs is (their overshoot under the baseline; the symbol's metrics end on
        // it, over a faint last row). The layout puts the baselines a fraction apart (it rounds
        // each piece's place, and the title's text is drawn on the whole pixel it rounds to), so
        // the mark goes to the title's drawn baseline.
        readonly property real drop: (roundShape.tightBoundingRect.y + roundShape.tightBoundingRect.height)
                                     - (markShape.tightBoundingRect.y + markShape.tightBoundingRect.height)
        readonly property real baselineGap: Math.round(title.y + title.baselineOffset) - (mark.y + mark.baselineOffset)
        transform: Translate { y: mark.drop + mark.baselineGap }
        TextMetrics { id: markShape; font: mark.font; text: mark.text }
        TextMetrics { id: roundShape; font: Theme.calloutFont; text: "o" }
    }
    TextMetrics { id: lineWidth; font: Theme.calloutFont; text: row.shown ? row.scout.line : "" }
    // The row's spare width goes after the mark, so the three stand 10 apart.
    Item { Layout.fillWidth: true }
    HoverHandler { id: hover }
    HelpTip { shown: hover.hovered; text: row.shown ? row.scout.help : "" }
}
