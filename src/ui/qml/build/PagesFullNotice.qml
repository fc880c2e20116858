pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The rune-page limit of an apply record: its text, the Overwrite button naming the page on
// one line, and Cancel; in a row (`inRow`), stacked, or as the buttons alone (`buttonsOnly`).
// Overwrite and Cancel go through the shell, which overwrites only the page it offered.
// Stacked it is placed by hand: a layout would keep the wrapped text's height from an earlier
// width after a resize made while it was laid out.
Item {
    id: notice
    objectName: "pagesFullNotice"
    property var apply: null
    property var panel: null
    property bool inRow: false
    property bool buttonsOnly: false
    readonly property var full: apply?.pagesFull ?? null
    readonly property bool stacked: !inRow && !buttonsOnly

    visible: full !== null
    implicitWidth: stacked ? Math.max(stack.textWidth, stack.buttonsWidth) : grid.implicitWidth
    implicitHeight: stacked ? stack.implicitHeight : grid.implicitHeight

    component Overwrite: PrimaryButton {
        objectName: "overwriteButton"
        readonly property bool acceptsFirstClick: true
        readonly property bool cutAllowed: true
        leftPadding: 14
        rightPadding: 14
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        text: notice.full?.overwrite ?? ""
        onClicked: if (notice.panel) notice.panel.run("overwrite")
    }
    component Cancel: SecondaryButton {
        objectName: "cancelButton"
        readonly property bool acceptsFirstClick: true
        leftPadding: 14
        rightPadding: 14
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
        text: notice.full?.cancel ?? ""
        onClicked: if (notice.panel) notice.panel.run("cancelPagesFull")
    }

    GridLayout {
        id: grid
        visible: !notice.stacked
        width: notice.width
        height: notice.height
        columns: 4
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
        // Overwrite at its size, cut only where the row ends; Cancel always whole.
        Overwrite {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            // Whole pixels: a width rounded down would cut its label.
            Layout.preferredWidth: Math.ceil(implicitWidth)
            Layout.maximumWidth: Math.ceil(implicitWidth)
        }
        Cancel { Layout.minimumWidth: implicitWidth; Layout.maximumWidth: implicitWidth }
    }

    // Stacked: the text, Overwrite at its size (its one line cut only where the column ends),
    // then Cancel.
    Column {
        id: stack
        visible: notice.stacked
        width: notice.width
        spacing: 8
        readonly property real textWidth: Math.max(120, stackText.implicitWidth)
        readonly property real buttonsWidth: Math.max(stackOverwrite.implicitWidth, stackCancel.implicitWidth)
        PlainText {
            id: stackText
            objectName: "pagesFullText"
            width: stack.width
            text: notice.full?.text ?? ""
            font: Theme.calloutFont
            wrapMode: Text.Wrap
        }
        Overwrite {
            id: stackOverwrite
            width: Math.min(Math.ceil(implicitWidth), stack.width)
        }
        Cancel { id: stackCancel }
    }
}
