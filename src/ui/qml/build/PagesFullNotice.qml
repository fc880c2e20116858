pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The rune-page limit of an apply record: its text, the Overwrite button naming the page on
// one line, and Cancel; in a row (`inRow`), stacked, or as the buttons alone (`buttonsOnly`).
// Overwrite and Cancel go through the shell, which overwrites only the page it offered.
GridLayout {
    id: notice
    objectName: "pagesFullNotice"
    property var apply: null
    property var panel: null
    property bool inRow: false
    property bool buttonsOnly: false
    readonly property var full: apply?.pagesFull ?? null

    visible: full !== null
    columns: inRow || buttonsOnly ? 4 : 1
    columnSpacing: 12
    rowSpacing: 8

    PlainText {
        objectName: "pagesFullText"
        visible: !notice.buttonsOnly
        Layout.fillWidth: true
        Layout.minimumWidth: 120
        text: notice.full?.text ?? ""
        font: Theme.calloutFont
        wrapMode: Text.Wrap
    }
    Item { visible: notice.inRow; implicitWidth: 8 }
    // Stacked, it takes no more than the width it is given; its one line is cut to fit.
    PrimaryButton {
        objectName: "overwriteButton"
        readonly property bool acceptsFirstClick: true
        readonly property bool cutAllowed: true
        Layout.fillWidth: !notice.inRow && !notice.buttonsOnly
        Layout.maximumWidth: notice.buttonsOnly ? -1 : Math.min(320, implicitWidth)
        leftPadding: 14
        rightPadding: 14
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        text: notice.full?.overwrite ?? ""
        onClicked: if (notice.panel) notice.panel.run("overwrite")
    }
    SecondaryButton {
        objectName: "cancelButton"
        readonly property bool acceptsFirstClick: true
        leftPadding: 14
        rightPadding: 14
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        text: notice.full?.cancel ?? ""
        onClicked: if (notice.panel) notice.panel.run("cancelPagesFull")
    }
}
