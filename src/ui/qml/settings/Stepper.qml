pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A stepper: a minus and a plus segment that move `value` by `stepSize` between `from` and
// `to`; it shows no number of its own (its label says it). `stepped` gives the wanted value.
Rectangle {
    id: stepper
    property int from: 0
    property int to: 0
    property int stepSize: 1
    property int value: 0
    property string label
    signal stepped(int wanted)

    function step(by) {
        const wanted = Math.max(stepper.from, Math.min(stepper.to, stepper.value + by * stepper.stepSize))
        if (stepper.enabled && wanted !== stepper.value) stepper.stepped(wanted)
    }

    implicitWidth: segments.implicitWidth + 4
    implicitHeight: segments.implicitHeight + 4
    radius: 8
    color: Theme.well
    border.color: Theme.line
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.SpinBox
    Accessible.name: stepper.label
    Accessible.description: String(stepper.value)

    component Segment: Rectangle {
        id: segment
        property string glyph
        property int by: 0
        readonly property bool offered: stepper.enabled && (by < 0 ? stepper.value > stepper.from : stepper.value < stepper.to)
        implicitWidth: 30
        implicitHeight: 24
        radius: 6
        color: hover.hovered && segment.offered ? Theme.wellRaised : "transparent"
        Accessible.role: Accessible.Button
        Accessible.name: segment.glyph
        Accessible.onPressAction: stepper.step(segment.by)
        PlainText {
            anchors.centerIn: parent
            text: segment.glyph
            font.family: Theme.family
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: segment.offered ? Theme.text : Theme.textFaint
        }
        HoverHandler { id: hover }
        TapHandler { onTapped: stepper.step(segment.by) }
    }

    Row {
        id: segments
        x: 2
        y: 2
        spacing: 1
        Segment { objectName: "stepDown"; glyph: "\u2212"; by: -1 }
        Rectangle { width: 1; height: 16; anchors.verticalCenter: parent.verticalCenter; color: Theme.line }
        Segment { objectName: "stepUp"; glyph: "+"; by: 1 }
    }
}
