pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A card: its ground (the card look in `ground`, the card colour unless given; a flat
// card-coloured ground when `flat`, with a one-point `edge` unless transparent; none when
// `plain`), padded `padding` on every side (or `horizontalPadding` and `verticalPadding` where
// they differ), and a column of its title (when it has one, in `titleStyle`) over its content,
// `spacing` apart. With `fill` the content takes the card's whole height (a card given its
// height, whose content scrolls).
Item {
    id: card
    property string title
    // "caps": small spaced capitals in the secondary text colour; "headline": the headline
    // font; "section": the panel's section label in `titleColor`.
    property string titleStyle: "caps"
    property color titleColor: Theme.lavender
    // The caps title's tracking, and whether it is set at the expanded width.
    property real capsTracking: 0.6
    property bool capsExpanded: false
    property real padding: 16
    property real horizontalPadding: padding
    property real verticalPadding: padding
    property color ground: Theme.card
    // Between the content's items, and between the title and the content.
    property real spacing: 10
    property real titleGap: 10
    property bool plain: false
    property bool flat: false
    // The corner of the card look; of the flat ground.
    property real cornerRadius: 16
    property real flatRadius: 16
    // The flat ground's one-point edge; none while transparent.
    property color edge: "transparent"
    property bool fill: false
    default property alias content: body.data
    readonly property real insetX: plain ? 0 : horizontalPadding
    readonly property real insetY: plain ? 0 : verticalPadding

    implicitWidth: column.implicitWidth + 2 * insetX
    implicitHeight: column.implicitHeight + 2 * insetY

    Panel {
        anchors.fill: parent
        visible: !card.plain && !card.flat
        ground: card.ground
        cornerRadius: card.cornerRadius
    }
    Rectangle {
        anchors.fill: parent
        visible: card.flat && !card.plain
        radius: card.flatRadius
        color: Theme.card
        border.width: card.edge.a > 0 ? 1 : 0
        border.color: card.edge
    }
    // The title over the content, placed by hand: the content is a layout of its own, not one
    // inside another, so a change among its items always lays it out again (a layout inside a
    // layout that is changed before the outer one is complete would keep its first arrangement).
    Item {
        id: column
        // By the title, not by the items' visibility, which is off while the card is hidden.
        readonly property Item heading: card.title.length === 0 ? null : card.titleStyle === "section" ? section : caps
        readonly property real headingHeight: heading ? heading.implicitHeight + card.titleGap : 0
        x: card.insetX
        y: card.insetY
        width: card.width - 2 * card.insetX
        height: card.fill ? card.height - 2 * card.insetY : implicitHeight
        implicitWidth: Math.max(heading ? heading.implicitWidth : 0, body.implicitWidth)
        implicitHeight: headingHeight + body.implicitHeight
        PlainText {
            id: caps
            objectName: "cardTitle"
            visible: card.title.length > 0 && card.titleStyle !== "section"
            width: Math.min(implicitWidth, column.width)
            readonly property font capsFont: Qt.font({ family: Theme.family, pixelSize: 11, weight: Font.Bold,
                                                        letterSpacing: card.capsTracking })
            text: card.titleStyle === "caps" ? card.title.toUpperCase() : card.title
            renderType: card.titleStyle === "caps" && card.capsExpanded ? Text.NativeRendering : Text.QtRendering
            font: card.titleStyle !== "caps" ? Theme.headlineFont
                                             : (card.capsExpanded ? FontWidths.expanded(capsFont) : capsFont)
            color: card.titleStyle === "caps" ? Theme.textSecondary : Theme.text
        }
        SectionLabel {
            id: section
            objectName: "cardSectionTitle"
            visible: card.title.length > 0 && card.titleStyle === "section"
            width: Math.min(implicitWidth, column.width)
            title: card.title
            color: card.titleColor
        }
        ColumnLayout {
            id: body
            y: column.headingHeight
            width: column.width
            height: card.fill ? Math.max(0, column.height - column.headingHeight) : implicitHeight
            spacing: card.spacing
        }
    }
}
