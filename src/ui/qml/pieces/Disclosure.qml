pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A title with a chevron that folds its lines: the first `closedCount` lines show while closed,
// every line while `open` (the chevron then points up); with `popover` the chevron points to the
// side and the lines open beside the title in a popover instead. A click or the reader's press
// on the title asks for the flip (`flipped`); the owner keeps the open state.
ColumnLayout {
    id: disclosure
    property string title
    property list<string> lines
    property bool open: false
    property bool popover: false
    property bool popoverShown: false
    property int closedCount: 0
    // The title's face and the lines' face.
    property font titleFont: Qt.font({ family: Theme.family, pixelSize: 12, weight: Font.Bold })
    property font lineFont: Theme.captionFont
    // The popover's arrow on its leading edge, pointing at the title.
    property bool arrowed: true
    // The item the popover stays inside from top to bottom where it fits (its section's card),
    // so that it covers nothing beyond it; null: only the window.
    property Item popoverBounds: null
    // The pieces' names, for the tests that find them.
    property string headerName: "disclosureHeader"
    property string chevronName: "disclosureChevron"
    property string popoverName: "disclosurePopover"
    property string lineName: "disclosureLine"
    readonly property list<string> shownLines: disclosure.popover ? [] : disclosure.open ? disclosure.lines
                                                                                        : disclosure.lines.slice(0, disclosure.closedCount)

    signal flipped()
    signal popoverClosed()

    spacing: 6

    // One line after a bullet.
    component Bullet: RowLayout {
        id: bullet
        property string line
        spacing: 6
        // On the text's first baseline.
        PlainText { text: "\u2022"; font: disclosure.lineFont; color: Theme.textFaint; Layout.alignment: Qt.AlignBaseline }
        PlainText {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBaseline
            text: bullet.line
            font: disclosure.lineFont
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
    }

    RowLayout {
        id: header
        objectName: disclosure.headerName
        spacing: 4
        Accessible.role: Accessible.Button
        Accessible.name: disclosure.title
        Accessible.onPressAction: disclosure.flipped()
        PlainText {
            text: disclosure.title
            font: disclosure.titleFont
            color: Theme.textSecondary
        }
        PlainText {
            objectName: disclosure.chevronName
            text: Icons.glyph(disclosure.popover ? "chevron.right" : "chevron.down")
            font.family: Icons.family
            font.pixelSize: 9
            font.weight: Font.Bold
            color: Theme.textFaint
            // Open, the chevron points up.
            rotation: !disclosure.popover && disclosure.open ? 180 : 0
            Accessible.ignored: true
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        // The press that closed the popover (a press outside it) does not open it again.
        TapHandler { onTapped: if (!disclosure.popover || Date.now() - linesPopover.closedAt > 300) disclosure.flipped() }

        Popover {
            id: linesPopover
            objectName: disclosure.popoverName
            visible: disclosure.popover && disclosure.popoverShown
            // After the header's trailing edge: centred on it and moved up or down as far as it
            // takes to stay inside `popoverBounds` (the window may move it further); without
            // them its top level with the header's, opening downward. The arrow points at the
            // header.
            x: header.width + 10
            y: -6
            preferredWidth: 320
            padding: 12
            onClosed: disclosure.popoverClosed()
            // Where the header's middle falls on the pop-up once placed (the window may move it).
            property real arrowAt: height / 2
            function place() {
                const centred = (header.height - height) / 2
                const bounds = disclosure.popoverBounds
                if (!bounds) {
                    linesPopover.y = -6
                    return
                }
                // Taller than the bounds, it ends with them and reaches up beyond their top.
                const top = bounds.mapToItem(header, 0, 0).y
                const y = Math.min(top + bounds.height - height, centred)
                linesPopover.y = height > bounds.height ? y : Math.max(top, y)
            }
            function aim() {
                const at = linesPopover.background.mapFromItem(header, 0, header.height / 2).y
                linesPopover.arrowAt = Math.max(10, Math.min(linesPopover.height - 10, at))
            }
            onAboutToShow: place()
            onOpened: aim()
            onHeightChanged: if (opened) { place(); aim() }
            background: Item {
                objectName: "popoverGround"
                Rectangle {
                    objectName: disclosure.popoverName + "Arrow"
                    visible: disclosure.arrowed
                    width: 10
                    height: 10
                    rotation: 45
                    x: -5
                    y: linesPopover.arrowAt - 5
                    color: Theme.popover
                    border.width: 1
                    border.color: Theme.line
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: Theme.popover
                    border.width: 1
                    border.color: Theme.line
                }
                Rectangle {  // covers the arrow's inner half of the border
                    visible: disclosure.arrowed
                    width: 2
                    height: 12
                    y: linesPopover.arrowAt - 6
                    color: Theme.popover
                }
            }
            contentItem: ColumnLayout {
                spacing: 6
                Repeater {
                    model: disclosure.popover ? disclosure.lines : []
                    Bullet { required property string modelData; Layout.fillWidth: true; line: modelData }
                }
            }
        }
    }
    // As wide as its widest line asks, as the lines would be in the layout.
    Item {
        id: linesHolder
        visible: disclosure.shownLines.length > 0
        Layout.fillWidth: true
        implicitWidth: {
            let widest = 0
            for (let i = 0; i < linesColumn.children.length; ++i)
                widest = Math.max(widest, linesColumn.children[i].implicitWidth)
            return widest
        }
        implicitHeight: linesColumn.height
        Column {
            id: linesColumn
            width: linesHolder.width
            spacing: 6
            Repeater {
                model: disclosure.shownLines
                Bullet {
                    id: shownLine
                    required property string modelData
                    objectName: disclosure.lineName
                    width: linesColumn.width
                    line: shownLine.modelData
                }
            }
        }
    }
}
