pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Shapes
import Tovlin

// A small line over a list of numbers (nulls leave a gap), oldest first, with an optional
// dashed median line, optional grid lines and optional point marks (the newest in the text
// colour). `padded` keeps half a step free at both ends, over at least two steps.
Item {
    id: root
    property var values: []
    property var median: null
    property color colour: Theme.lavender
    property bool withZero: false
    property var fixedRange: null   // {lo, hi}, else from the values
    property var gridLines: []
    property bool points: true
    property bool newestInText: false
    property bool padded: false

    readonly property var list: values ? (Array.isArray(values) ? values : Array.from(values)) : []
    readonly property var xs: list.map(function (v, i) { return i })
    readonly property var range: fixedRange ? fixedRange : ChartKit.range(list.concat(median === null || median === undefined ? [] : [median]), withZero, 2)
    readonly property var frame: ({ xLo: padded ? -0.5 : 0,
                                    xHi: padded ? Math.max(list.length, 2) - 0.5 : Math.max(1, list.length - 1),
                                    yLo: range.lo, yHi: range.hi, width: width, height: height })
    readonly property int newest: {
        for (let i = list.length - 1; i >= 0; --i)
            if (list[i] !== null && list[i] !== undefined) return i
        return -1
    }

    implicitHeight: 36
    Repeater {
        model: root.gridLines
        Rectangle {
            required property var modelData
            objectName: "gridLine"
            width: root.width
            height: 1
            color: Theme.line
            y: Math.round(ChartKit.y(modelData, root.frame))
        }
    }
    Shape {
        anchors.fill: parent
        visible: root.median !== null && root.median !== undefined
        ShapePath {
            strokeWidth: 1
            strokeColor: Theme.textSecondary
            strokeStyle: ShapePath.DashLine
            dashPattern: [4, 4]
            fillColor: "transparent"
            PathSvg { path: root.median === null || root.median === undefined ? "" : "M 0 " + ChartKit.y(root.median, root.frame) + " L " + root.width + " " + ChartKit.y(root.median, root.frame) }
        }
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: 2
            strokeColor: root.colour
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            PathSvg { path: ChartKit.line(root.xs, root.list, root.frame) }
        }
    }
    Repeater {
        model: root.list.length
        Rectangle {
            required property int index
            readonly property var value: root.list[index]
            objectName: "sparkPoint"
            visible: root.points && value !== null && value !== undefined
            width: 5; height: 5; radius: 2.5
            color: root.newestInText && index === root.newest ? Theme.text : root.colour
            x: ChartKit.x(index, root.frame) - 2.5
            y: (visible ? ChartKit.y(value, root.frame) : 0) - 2.5
        }
    }
}
