import QtQuick
import QtQuick.Layouts
import Tovlin

// A card of the coach page: the card look, its content stacked with 16 of padding.
Item {
    id: card
    default property alias content: column.data
    property alias spacing: column.spacing

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 32

    Panel { anchors.fill: parent }
    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 12
    }
}
