import QtQuick
import QtQuick.Layouts
import Tovlin

// The build step's card: its content padded 16 on the card look, filling its frame. Its width
// comes from the columns alone, so wrapping content cannot feed back into it.
Item {
    id: card
    property real spacing: 12
    default property alias content: body.data

    implicitWidth: 32
    implicitHeight: body.implicitHeight + 32

    Panel { anchors.fill: parent }
    ColumnLayout {
        id: body
        x: 16
        y: 16
        width: card.width - 32
        spacing: card.spacing
    }
}
