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
        Layout.alignment: Qt.AlignTop
        text: row.shown ? row.scout.title.toUpperCase() : ""
        font.family: Theme.family
        font.pixelSize: 11
        font.weight: Font.Bold
        font.letterSpacing: 0.6
        color: Theme.textSecondary
    }
    PlainText {
        objectName: "scoutLine"
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        text: row.shown ? row.scout.line : ""
        font: Theme.bodyFont
    }
    PlainText {
        Layout.alignment: Qt.AlignTop
        text: Icons.glyph("info.circle")
        font.family: Icons.family
        font.pixelSize: 11
        color: Theme.textSecondary
        Accessible.ignored: true
    }
    HoverHandler { id: hover }
    HelpTip { shown: hover.hovered; text: row.shown ? row.scout.help : "" }
}
