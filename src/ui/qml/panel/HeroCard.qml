import QtQuick
import QtQuick.Layouts
import Tovlin

// One card of the hero view: padding 16, radius 16, its blocks 20 apart, as tall as its row.
Item {
    id: card
    default property alias content: body.data

    Layout.alignment: Qt.AlignTop
    Layout.fillHeight: true
    implicitWidth: body.implicitWidth + 32
    implicitHeight: body.implicitHeight + 32

    Panel { anchors.fill: parent }
    ColumnLayout {
        id: body
        x: 16
        y: 16
        width: card.width - 32
        spacing: 20
    }
}
