pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Tovlin

// The team scaling card: both teams' curves over early, mid and late (theirs dashed behind,
// ours solid on top), the phase legend, the tip while in champion select, the help line.
Card {
    id: card
    objectName: "scalingSection"
    property var ours: null
    property var theirs: null
    property string tip

    function steps(scaling) {
        const out = []
        const phases = scaling.phases
        for (let i = 0; i < phases.count; ++i) out.push(phases.get(i).step)
        return out
    }
    function pathOf(scaling, w, h) {
        const points = DraftLayout.scalingPoints(steps(scaling), w, h)
        const path = []
        for (let i = 0; i < points.length; ++i) path.push(Qt.point(points[i].x, points[i].y))
        return path
    }

    readonly property bool shown: !!ours
    visible: shown
    // As wide as its place: the content asks for no width of its own.
    implicitWidth: 0
    padding: 12
    spacing: 6
    titleGap: 6
    titleStyle: "section"
    titleColor: Theme.textSecondary
    title: ours?.title ?? ""

    Item {
        id: chart
        objectName: "scalingChart"
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        implicitHeight: 110
        Accessible.ignored: true
        Shape {
            anchors.fill: parent
            ShapePath {
                objectName: "theirLine"
                strokeColor: card.theirs ? Theme.textSecondary : "transparent"
                strokeWidth: 1.5
                strokeStyle: ShapePath.DashLine
                dashPattern: [5 / 1.5, 4 / 1.5]
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                joinStyle: ShapePath.MiterJoin
                miterLimit: 10
                PathPolyline { path: card.theirs ? card.pathOf(card.theirs, chart.width, chart.height) : [] }
            }
            ShapePath {
                objectName: "ourLine"
                strokeColor: Theme.lavender
                strokeWidth: 2
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                joinStyle: ShapePath.MiterJoin
                miterLimit: 10
                PathPolyline { path: card.ours ? card.pathOf(card.ours, chart.width, chart.height) : [] }
            }
        }
    }
    // Always the three phases, whatever the teams' steps: under the chart's left edge, centre
    // and right edge.
    Item {
        id: legend
        objectName: "scalingLegend"
        readonly property var texts: card.ours?.legend ?? []
        Layout.fillWidth: true
        implicitHeight: legendEarly.implicitHeight
        PlainText {
            id: legendEarly
            objectName: "legendText.0"
            anchors.left: parent.left
            text: legend.texts[0] ?? ""
            font: Theme.captionFont
            color: Theme.textSecondary
        }
        PlainText {
            objectName: "legendText.1"
            anchors.horizontalCenter: parent.horizontalCenter
            text: legend.texts[1] ?? ""
            font: Theme.captionFont
            color: Theme.textSecondary
        }
        PlainText {
            objectName: "legendText.2"
            anchors.right: parent.right
            text: legend.texts[2] ?? ""
            font: Theme.captionFont
            color: Theme.textSecondary
        }
    }
    PlainText {
        objectName: "scalingTip"
        visible: text.length > 0
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: card.tip
        font: Theme.subheadlineFont
        color: Theme.text
    }
    PlainText {
        objectName: "scalingHelp"
        visible: text.length > 0
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: card.ours?.help ?? ""
        font: Theme.captionFont
        color: Theme.textSecondary
    }
}
