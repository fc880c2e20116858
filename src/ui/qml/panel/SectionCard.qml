import QtQuick
import QtQuick.Layouts
import Tovlin

// A section of the panel: its title over its content on a card (padding 12, radius 16);
// `plain` leaves the card out.
Item {
    id: card
    property string title
    property color titleColor: Theme.lavender
    property bool plain: false
    property real spacing: 6
    default property alias content: body.data
    readonly property real inset: plain ? 0 : 12

    implicitWidth: column.implicitWidth + 2 * inset
    implicitHeight: column.implicitHeight + 2 * inset

    Panel {
        anchors.fill: parent
        visible: !card.plain
    }
    ColumnLayout {
        id: column
        x: card.inset
        y: card.inset
        width: card.width - 2 * card.inset
        spacing: 6
        SectionLabel {
            visible: card.title.length > 0
            title: card.title
            color: card.titleColor
        }
        ColumnLayout {
            id: body
            Layout.fillWidth: true
            spacing: card.spacing
        }
    }
}
