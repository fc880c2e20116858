pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Tovlin

// The gold difference by minute (a gold record): the curve over zero, green above and red
// below, the kills and deaths as marks on the minute axis and the objectives under it. With a
// recording, a click anywhere plays it from that minute.
ColumnLayout {
    id: root
    property var gold: ({})
    property bool playable: false
    signal playMinute(real minute)

    spacing: 8
    readonly property var minutes: GameTexts.column(gold.points, "minute")
    readonly property var diffs: GameTexts.column(gold.points, "diff")
    readonly property var yRange: ChartKit.range(diffs, true, 4)
    // The minute axis runs to the last point or the last mark, whichever is later.
    readonly property real lastMinute: {
        var last = minutes.length > 0 ? minutes[minutes.length - 1] : 1
        var marks = GameTexts.column(gold.kills, "time").concat(GameTexts.column(gold.deaths, "time"), GameTexts.column(gold.epics, "time"))
        for (var i = 0; i < marks.length; ++i) if (isFinite(marks[i])) last = Math.max(last, marks[i] / 60)
        return Math.max(1, last)
    }
    readonly property var frame: ({ xLo: 0, xHi: lastMinute, yLo: yRange.lo, yHi: yRange.hi,
                                    width: plot.width, height: plot.height })

    RowLayout {
        Layout.fillWidth: true
        PlainText { text: root.gold.title || ""; font: Theme.headlineFont; Layout.fillWidth: true }
        PlainText {
            objectName: "goldLast"
            text: root.gold.last || ""
            font: Theme.numberFont
            color: root.gold.lastDiff > 0 ? Theme.green : (root.gold.lastDiff < 0 ? Theme.red : Theme.text)
        }
    }

    Item {
        id: plot
        objectName: "goldPlot"
        Layout.fillWidth: true
        Layout.preferredHeight: 180
        Accessible.role: Accessible.Chart
        Accessible.name: (root.gold.title || "") + " " + (root.gold.last || "")

        Repeater {
            model: ChartKit.ticks(root.yRange.lo, root.yRange.hi, 4)
            Rectangle {
                id: tick
                required property var modelData
                x: 0
                width: plot.width
                y: ChartKit.y(tick.modelData, root.frame)
                height: 1
                color: tick.modelData === 0 ? Theme.textFaint : Theme.line
                opacity: tick.modelData === 0 ? 1 : 0.6
            }
        }
        // Green above zero, red below: the same area clipped to each half.
        Item {
            clip: true
            width: plot.width
            height: Math.max(0, ChartKit.y(0, root.frame))
            Shape {
                width: plot.width
                height: plot.height
                ShapePath {
                    strokeWidth: 0
                    strokeColor: "transparent"
                    fillColor: Qt.rgba(Theme.green.r, Theme.green.g, Theme.green.b, 0.25)
                    PathSvg { path: ChartKit.area(root.minutes, root.diffs, root.frame, 0) }
                }
            }
        }
        Item {
            clip: true
            y: Math.max(0, ChartKit.y(0, root.frame))
            width: plot.width
            height: Math.max(0, plot.height - y)
            Shape {
                y: -parent.y
                width: plot.width
                height: plot.height
                ShapePath {
                    strokeWidth: 0
                    strokeColor: "transparent"
                    fillColor: Qt.rgba(Theme.red.r, Theme.red.g, Theme.red.b, 0.25)
                    PathSvg { path: ChartKit.area(root.minutes, root.diffs, root.frame, 0) }
                }
            }
        }
        Shape {
            objectName: "goldLine"
            anchors.fill: parent
            ShapePath {
                strokeWidth: 2
                strokeColor: Theme.lavender
                fillColor: "transparent"
                joinStyle: ShapePath.RoundJoin
                PathSvg { path: ChartKit.line(root.minutes, root.diffs, root.frame) }
            }
        }
        // Kills along the top edge, deaths along the bottom.
        Repeater {
            model: root.gold.kills || null
            Rectangle {
                id: kill
                required property var model
                width: 8; height: 8; radius: 4
                color: Theme.green
                x: ChartKit.x(kill.model.time / 60, root.frame) - 4
                y: 2
            }
        }
        Repeater {
            model: root.gold.deaths || null
            Rectangle {
                id: death
                required property var model
                width: 8; height: 8; radius: 4
                color: Theme.red
                x: ChartKit.x(death.model.time / 60, root.frame) - 4
                y: plot.height - 10
            }
        }
        Rectangle {
            id: cursor
            visible: hover.hovered && root.minutes.length > 0
            width: 1
            height: plot.height
            color: Theme.textSecondary
            x: root.hoverIndex >= 0 ? ChartKit.x(root.minutes[root.hoverIndex], root.frame) : 0
        }
        PlainText {
            objectName: "goldHover"
            visible: cursor.visible
            text: root.hoverIndex >= 0 ? root.minutes[root.hoverIndex] + ":00  " + (root.diffs[root.hoverIndex] > 0 ? "+" : "") + root.diffs[root.hoverIndex] : ""
            font: Theme.captionFont
            color: Theme.text
            x: Math.min(plot.width - width, cursor.x + 6)
            y: 14
        }
        HoverHandler {
            id: hover
            cursorShape: root.playable ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
        TapHandler {
            objectName: "goldTap"
            enabled: root.playable
            onTapped: (point) => root.playMinute(ChartKit.secondsAt(point.position.x, root.frame, root.lastMinute * 60) / 60)
        }
    }
    readonly property int hoverIndex: hover.hovered
        ? ChartKit.nearest(minutes, ChartKit.secondsAt(hover.point.position.x, frame, lastMinute * 60) / 60) : -1

    // The objectives on the minute axis.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: (root.gold.epics && root.gold.epics.count > 0) ? 16 : 0
        Repeater {
            model: root.gold.epics || null
            Rectangle {
                id: epic
                required property var model
                width: 12; height: 12; radius: 3
                rotation: 45
                color: epic.model.ours ? Theme.green : Theme.red
                x: ChartKit.x(epic.model.time / 60, root.frame) - 6
                y: 2
                Accessible.role: Accessible.StaticText
                Accessible.name: epic.model.kind
            }
        }
    }
    Flow {
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: root.gold.legend || null
            PlainText { required property var model; text: model.title; font: Theme.captionFont; color: Theme.textSecondary }
        }
    }
    PlainText {
        visible: text.length > 0
        text: root.gold.note || ""
        font: Theme.captionFont
        color: Theme.textTertiary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    PlainText {
        objectName: "goldHint"
        visible: root.playable && text.length > 0
        text: root.gold.hint || ""
        font: Theme.captionFont
        color: Theme.lavender
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
