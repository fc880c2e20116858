pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Tovlin

// How the ranked LP moved (an LP record): the rank now, the window's balance, the points game
// by game over one LP scale with a dashed line and name at every division boundary, the day
// labels, the day/week switch and the three figures over all saved points.
Card {
    capsExpanded: true
    flat: true
    id: root
    objectName: "lpCurve"
    property var lp: ({})
    signal chooseWindow(string key)
    spacing: 12

    readonly property var values: GameTexts.column(lp.points, "value")
    readonly property var xs: values.map(function (v, i) { return i })
    // Half a game of room at both ends, so no point sits on an edge and one or two points do
    // not fill the width.
    readonly property var frame: ({ xLo: -0.5, xHi: Math.max(values.length, 2) - 0.5, yLo: lp.lo || 0, yHi: lp.hi || 1,
                                    width: plot.width, height: plot.height })

    readonly property bool noPoints: (root.lp.empty || "").length > 0

    // The title with the window switch.
    RowLayout {
        Layout.fillWidth: true
        spacing: 10
        CaptionText {
            objectName: "lpTitle"
            text: (root.lp.title || "").toUpperCase()
        }
        Item { Layout.fillWidth: true }
        Segments {
            objectName: "lpWindows"
            options: root.lp.windows || null
            current: root.lp.window || ""
            onChosen: (key) => root.chooseWindow(key)
        }
    }
    // Without points: the rank now and why there is no curve.
    PlainText {
        objectName: "lpNow"
        visible: root.noPoints && text.length > 0
        text: root.lp.now || ""
        font: Theme.headlineFont
    }
    PlainText {
        objectName: "lpEmpty"
        visible: root.noPoints
        text: root.lp.empty || ""
        font: Theme.captionFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    // The rank of the newest point with its LP, and the window's balance.
    RowLayout {
        objectName: "lpRankRow"
        visible: !root.noPoints
        Layout.fillWidth: true
        spacing: 8
        PlainText {
            objectName: "lpRank"
            text: root.lp.now || ""
            font: Theme.headingFont
            Layout.alignment: Qt.AlignBaseline
        }
        PlainText {
            visible: text.length > 0
            text: root.lp.lp || ""
            font: Theme.bodyFont
            color: Theme.textSecondary
            Layout.alignment: Qt.AlignBaseline
        }
        // The rest of the row, its text at the end.
        PlainText {
            objectName: "lpLine"
            visible: text.length > 0
            text: root.lp.line || ""
            font: Theme.captionFont
            color: Theme.textSecondary
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignRight
            Layout.alignment: Qt.AlignBaseline
            Layout.fillWidth: true
        }
    }
    // Points, but none in the window: the rank now in the chart's place.
    PlainText {
        objectName: "lpShownEmpty"
        visible: !root.noPoints && root.values.length === 0 && text.length > 0
        text: root.lp.shownEmpty || ""
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Item {
        id: plot
        objectName: "lpPlot"
        visible: root.values.length > 0
        Layout.fillWidth: true
        Layout.preferredHeight: 190
        Accessible.role: Accessible.Chart
        Accessible.name: root.lp.spoken || ""

        Repeater {
            model: root.lp.rules || null
            Item {
                id: rule
                required property var model
                objectName: "lpRule"
                // The chart rules' hairline colour.
                readonly property color tone: Theme.line
                width: plot.width
                y: ChartKit.y(rule.model.value, root.frame)
                Shape {
                    width: plot.width
                    height: 1
                    ShapePath {
                        strokeWidth: 1
                        strokeColor: rule.tone
                        strokeStyle: ShapePath.DashLine
                        dashPattern: [4, 4]
                        PathSvg { path: "M 0 0 L " + plot.width + " 0" }
                    }
                }
                PlainText { x: 4; y: -height - 1; text: rule.model.name; font: Theme.captionFont; color: Theme.textSecondary }
            }
        }
        Shape {
            anchors.fill: parent
            ShapePath {
                strokeWidth: 2
                strokeColor: Theme.lavender
                fillColor: "transparent"
                joinStyle: ShapePath.RoundJoin
                PathSvg { path: ChartKit.line(root.xs, root.values, root.frame) }
            }
        }
        Repeater {
            model: root.lp.points || null
            Rectangle {
                id: point
                required property var model
                required property int index
                width: 7; height: 7; radius: 3.5
                objectName: "lpPoint"
                // The newest point in the text colour.
                color: point.index === root.values.length - 1 ? Theme.text : Theme.lavender
                x: ChartKit.x(index, root.frame) - 3.5
                y: ChartKit.y(point.model.value, root.frame) - 3.5
            }
        }
        // Centred above the newest point.
        PlainText {
            objectName: "lpLast"
            visible: text.length > 0 && root.values.length > 0
            text: root.lp.last || ""
            renderType: Text.NativeRendering
            font: Theme.labelFont
            x: Math.max(0, Math.min(plot.width - width, ChartKit.x(root.values.length - 1, root.frame) - width / 2))
            y: Math.max(0, ChartKit.y(root.values[root.values.length - 1] || 0, root.frame) - height - 6)
        }
    }
    Item {
        visible: plot.visible
        Layout.fillWidth: true
        implicitHeight: 16
        Repeater {
            model: root.lp.days || null
            PlainText {
                id: day
                required property var model
                text: day.model.text
                font: Theme.captionFont
                color: Theme.textSecondary
                x: Math.max(0, Math.min(parent.width - width, ChartKit.x(day.model.index, root.frame) - width / 2))
            }
        }
    }
    PlainText { objectName: "lpFootnote"; visible: text.length > 0; text: root.lp.footnote || ""; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
    // The three figures over all saved points, each its title over its value on a cell.
    RowLayout {
        objectName: "lpFigures"
        Layout.fillWidth: true
        spacing: 10
        Repeater {
            model: root.lp.boxes || null
            Item {
                id: figure
                required property var model
                objectName: "lpFigure"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: cell.implicitHeight + 20
                Accessible.role: Accessible.StaticText
                Accessible.name: figure.model.title + " " + figure.model.value
                Panel { anchors.fill: parent; cornerRadius: 8 }
                ColumnLayout {
                    id: cell
                    x: 10
                    y: 10
                    width: figure.width - 20
                    spacing: 2
                    PlainText { text: figure.model.title; font: Theme.captionFont; color: Theme.textSecondary; elide: Text.ElideRight; Layout.fillWidth: true }
                    PlainText { text: figure.model.value; font.family: Theme.family; font.pixelSize: 14; font.weight: Font.DemiBold; elide: Text.ElideRight; Layout.fillWidth: true }
                }
            }
        }
    }
}
