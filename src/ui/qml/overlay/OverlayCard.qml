pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The frame of every overlay card: padded 14, 300 wide, on the dark card gradient at the
// settings' opacity with rounded corners; in layout mode a dashed lavender outline.
Item {
    id: card
    property real groundOpacity: 0.94
    property bool outlined: false
    default property alias content: body.data

    implicitWidth: 300
    implicitHeight: body.implicitHeight + 28

    Rectangle {
        anchors.fill: parent
        radius: 16
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(31 / 255, 28 / 255, 40 / 255, card.groundOpacity) }
            GradientStop { position: 1; color: Qt.rgba(26 / 255, 23 / 255, 35 / 255, card.groundOpacity) }
        }
        border.color: Qt.rgba(1, 1, 1, 0.08)
        border.width: 1
    }
    Column {
        id: body
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 10
    }
    // The dashed outline of layout mode.
    Canvas {
        anchors.fill: parent
        visible: card.outlined
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = Qt.rgba(185 / 255, 166 / 255, 255 / 255, 1)
            ctx.lineWidth = 1.5
            // Dash lengths count in line widths: 6 on, 4 off.
            ctx.setLineDash([6 / ctx.lineWidth, 4 / ctx.lineWidth])
            ctx.beginPath()
            ctx.roundedRect(0.75, 0.75, width - 1.5, height - 1.5, 16, 16)
            ctx.stroke()
        }
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onVisibleChanged: requestPaint()
    }
}
