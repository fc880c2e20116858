import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The pick's playing tips (a fold record): the label with their count and a chevron. In full
// the first tip shows, every tip while the stored open state is on (a click flips it); compact,
// a click opens all of them in a popover.
BuildSection {
    id: block
    objectName: "tipsBlock"
    property var tips: null
    property bool compact: false
    property var panel: null
    property bool popoverOpen: false
    readonly property var store: panel && panel.tips ? panel.tips : null
    readonly property bool open: !!store && store.allyOpen
    readonly property var rows: tips && tips.rows ? tips.rows : []

    visible: rows.length > 0
    title: tips ? tips.title : ""

    component TipRow: RowLayout {
        property string tip
        spacing: 6
        PlainText { text: "•"; color: Theme.textFaint; Layout.alignment: Qt.AlignTop }
        PlainText {
            Layout.fillWidth: true
            text: parent.tip
            font: Theme.captionFont
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
    }

    RowLayout {
        id: label
        objectName: "tipsLabel"
        spacing: 4
        Accessible.role: Accessible.Button
        Accessible.name: block.tips && block.tips.line ? block.tips.line : ""
        Accessible.onPressAction: block.flip()
        PlainText {
            text: block.tips && block.tips.line ? block.tips.line : ""
            font.family: Theme.family
            font.pixelSize: 12
            font.weight: Font.Bold
            color: Theme.textSecondary
        }
        PlainText {
            objectName: "tipsChevron"
            text: Icons.glyph(block.compact ? "chevron.right" : "chevron.down")
            font.family: Icons.family
            font.pixelSize: 9
            color: Theme.textFaint
            // Open, the chevron points up.
            rotation: !block.compact && block.open ? 180 : 0
            Accessible.ignored: true
        }
        HoverHandler { cursorShape: Qt.PointingHandCursor }
        TapHandler { onTapped: block.flip() }

        Popup {
            id: popover
            objectName: "tipsPopover"
            visible: block.compact && block.popoverOpen
            x: label.width + 8
            y: (label.height - height) / 2
            width: 320
            padding: 12
            onClosed: block.popoverOpen = false
            background: Rectangle { radius: 8; color: Theme.popover }
            contentItem: ColumnLayout {
                spacing: 6
                Repeater {
                    model: block.rows
                    TipRow { required property var modelData; Layout.fillWidth: true; tip: modelData }
                }
            }
        }
    }
    // In a positioner: the rows change with the panel's height. As wide as its widest row
    // asks, as the rows would be in the layout.
    Item {
        visible: !block.compact
        Layout.fillWidth: true
        implicitWidth: {
            let widest = 0
            for (let i = 0; i < rowsColumn.children.length; ++i)
                widest = Math.max(widest, rowsColumn.children[i].implicitWidth)
            return widest
        }
        implicitHeight: rowsColumn.height
        Column {
            id: rowsColumn
            width: parent.width
            spacing: 6
            Repeater {
                model: block.compact ? [] : block.open ? block.rows : block.rows.slice(0, 1)
                TipRow { objectName: "tipRow"; required property var modelData; width: parent.width; tip: modelData }
            }
        }
    }

    function flip() {
        if (compact) popoverOpen = !popoverOpen
        else if (store) store.allyOpen = !open
    }
}
