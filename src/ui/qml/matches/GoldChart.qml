pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Tovlin

// The gold difference by minute (a gold record): the lavender areas above and below zero under
// the curve, the kills and deaths on the curve at that moment's gold, the epic monsters on the
// zero line, a minute axis every five minutes and signed gold marks; then the legend. With a
// recording, a click plays it from that minute.
ColumnLayout {
    id: root
    property var gold: ({})
    property bool playable: false
    signal playMinute(real minute)

    spacing: 8
    readonly property string lang: Texts.shell && Texts.shell.lang ? Texts.shell.lang : "en"
    readonly property var minutes: GameTexts.column(gold.points, "minute")
    readonly property var diffs: GameTexts.column(gold.points, "diff")
    readonly property var ahead: diffs.map(function (d) { return Math.max(d, 0) })
    readonly property var behind: diffs.map(function (d) { return Math.min(d, 0) })
    readonly property var yRange: ChartKit.range(diffs, true, 4)
    // The minute axis runs to the last point or the last mark, whichever is later.
    readonly property real lastMinute: {
        var last = minutes.length > 0 ? minutes[minutes.length - 1] : 1
        var marks = GameTexts.column(gold.kills, "time").concat(GameTexts.column(gold.deaths, "time"), GameTexts.column(gold.epics, "time"))
        for (var i = 0; i < marks.length; ++i) if (isFinite(marks[i])) last = Math.max(last, marks[i] / 60)
        return Math.max(1, last)
    }
    // The minute domain ends a little past the last minute, so a mark there stays inside the
    // plot, clear of the gold labels beside it.
    readonly property real endRoom: 8
    // Where objective marks stand on the zero line, the gold domain reaches a little past it
    // when it lies on the plot's edge, so a mark there stays inside the plot, clear of the
    // minute labels under it.
    readonly property real zeroRoom: GameTexts.column(gold.epics, "time").length > 0 && plot.height > 4 * 7 ? 7 : 0
    // One edge of the gold domain, moved out until zero stands `room` points from it on a plot
    // `h` high; `other` is the opposite edge.
    function edgeClearOfZero(edge, other, h, room) {
        if (room <= 0 || h * (0 - edge) / (other - edge) >= room) return edge
        var moved = -room * other / (h - room)
        return edge < other ? Math.min(edge, moved) : Math.max(edge, moved)
    }
    readonly property var yDomain: {
        var lo = yRange.lo, hi = yRange.hi
        if (hi <= lo) return { lo: lo, hi: hi }
        return { lo: root.edgeClearOfZero(lo, hi, plot.height, root.zeroRoom),
                 hi: root.edgeClearOfZero(hi, lo, plot.height, root.zeroRoom) }
    }
    readonly property var frame: ({ xLo: 0, yLo: root.yDomain.lo, yHi: root.yDomain.hi, width: plot.width, height: plot.height,
                                    xHi: plot.width > 2 * endRoom ? lastMinute * plot.width / (plot.width - endRoom) : lastMinute })
    // The gold difference at a moment (fractional minutes).
    function goldAt(minute) { return ChartKit.valueAt(root.minutes, root.diffs, minute) }

    // A mark every five minutes; where the plot is short only every n-th one is labelled, the
    // first always, the smallest n that keeps each shown label clear of the next.
    readonly property var xMarks: ChartKit.strideMarks(0, root.lastMinute, 5)
    readonly property real xLabelGap: 6
    function xLabelText(minute) { return Math.round(minute) + "'" }
    // A label's left edge: centred on its mark, held inside the plot's width.
    function xLabelLeft(minute, labelWidth) {
        return Math.max(0, Math.min(plot.width - labelWidth, ChartKit.x(minute, root.frame) - labelWidth / 2))
    }
    readonly property int xLabelEvery: {
        var count = root.xMarks.length
        var widths = root.xMarks.map(function (m) { return Math.ceil(xLabelMetrics.advanceWidth(root.xLabelText(m))) })
        for (var every = 1; every < count; ++every) {
            var clear = true
            for (var i = every; i < count && clear; i += every) {
                var before = root.xLabelLeft(root.xMarks[i - every], widths[i - every]) + widths[i - every]
                clear = before + root.xLabelGap <= root.xLabelLeft(root.xMarks[i], widths[i])
            }
            if (clear) return every
        }
        return Math.max(1, count)
    }
    FontMetrics { id: xLabelMetrics; font.family: Theme.family; font.pixelSize: 11 }

    // The sides' note with its phrases held whole: a line may break only after a " · ".
    function phrasesWhole(text) {
        return (text || "").split(" · ").map(function (p) { return p.replace(/ /g, "\u00a0") }).join("\u00a0· ")
    }

    RowLayout {
        Layout.fillWidth: true
        // Wraps beside the final difference where the column is narrow, never under it.
        PlainText {
            objectName: "goldTitle"
            text: root.gold.title || ""
            font: Theme.headlineFont
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBaseline
        }
        PlainText {
            objectName: "goldLast"
            text: root.gold.last || ""
            font.family: Theme.family
            font.pixelSize: 20
            font.weight: Font.Bold
            color: root.gold.lastDiff >= 0 ? Theme.green : Theme.red
            Layout.alignment: Qt.AlignBaseline
        }
    }

    Item {
        id: chart
        objectName: "goldChartArea"
        Layout.fillWidth: true
        Layout.preferredHeight: 230
        readonly property real gutter: 52
        readonly property real axisHeight: 18

        Item {
            id: plot
            objectName: "goldPlot"
            width: Math.max(0, chart.width - chart.gutter)
            height: Math.max(0, chart.height - chart.axisHeight)
            Accessible.role: Accessible.Chart
            Accessible.name: (root.gold.title || "") + " " + (root.gold.last || "")

            // The gold marks with their grid lines and signed labels on the trailing side.
            Repeater {
                model: ChartKit.ticks(root.yRange.lo, root.yRange.hi, 4)
                Item {
                    id: yMark
                    required property var modelData
                    width: chart.width
                    height: 1
                    y: ChartKit.y(yMark.modelData, root.frame)
                    Rectangle { objectName: "goldGrid"; width: plot.width; height: 1; color: Theme.line }
                    PlainText {
                        objectName: "goldYLabel"
                        x: plot.width + 6
                        anchors.verticalCenter: parent.verticalCenter
                        text: ChartKit.signedNumber(yMark.modelData, root.lang)
                        font.family: Theme.family
                        font.pixelSize: 11
                        color: Theme.textSecondary
                    }
                }
            }
            // A minute mark every five minutes, its grid line over the plot and "10'" below it.
            Repeater {
                model: root.xMarks
                Item {
                    id: xMark
                    required property var modelData
                    required property int index
                    x: ChartKit.x(xMark.modelData, root.frame)
                    width: 1
                    height: plot.height
                    Rectangle { objectName: "goldXGrid"; width: 1; height: plot.height; color: Theme.line }
                    PlainText {
                        objectName: "goldXLabel"
                        visible: xMark.index % root.xLabelEvery === 0
                        y: plot.height + 3
                        x: root.xLabelLeft(xMark.modelData, width) - xMark.x
                        text: root.xLabelText(xMark.modelData)
                        font.family: Theme.family
                        font.pixelSize: 11
                        color: Theme.textSecondary
                    }
                }
            }
            Shape {
                objectName: "goldAhead"
                anchors.fill: parent
                ShapePath {
                    strokeWidth: 0
                    strokeColor: "transparent"
                    fillColor: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.35)
                    PathSvg { path: ChartKit.area(root.minutes, root.ahead, root.frame, 0) }
                }
            }
            Shape {
                objectName: "goldBehind"
                anchors.fill: parent
                ShapePath {
                    strokeWidth: 0
                    strokeColor: "transparent"
                    fillColor: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.14)
                    PathSvg { path: ChartKit.area(root.minutes, root.behind, root.frame, 0) }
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
            // Kills and deaths on the curve, at the gold of their moment.
            Repeater {
                model: root.gold.kills || null
                Rectangle {
                    id: kill
                    required property var model
                    objectName: "goldKill"
                    width: 8; height: 8; radius: 4
                    color: Theme.lavender
                    border.color: Theme.surface
                    border.width: 1
                    x: ChartKit.x(kill.model.time / 60, root.frame) - 4
                    y: ChartKit.y(root.goldAt(kill.model.time / 60), root.frame) - 4
                }
            }
            Repeater {
                model: root.gold.deaths || null
                Rectangle {
                    id: death
                    required property var model
                    objectName: "goldDeath"
                    width: 8; height: 8; radius: 4
                    color: Theme.surface
                    border.color: Theme.red
                    border.width: 2
                    x: ChartKit.x(death.model.time / 60, root.frame) - 4
                    y: ChartKit.y(root.goldAt(death.model.time / 60), root.frame) - 4
                }
            }
            // The epic monsters on the zero line, green for the player's side, each with a soft
            // dark shadow.
            MarkShadows {
                id: epicShadows
                objectName: "goldEpicShadows"
                anchors.fill: parent
                marks: epicMarks
                radius: 2
            }
            Repeater {
                id: epicMarks
                model: root.gold.epics || null
                MarkSymbol {
                    id: epic
                    required property var model
                    objectName: "goldEpic"
                    symbol: GameTexts.objectiveSymbol(epic.model.kind)
                    pixelSize: 12
                    weight: Font.Bold
                    color: epic.model.ours ? Theme.green : Theme.red
                    shadows: epicShadows
                    x: ChartKit.x(epic.model.time / 60, root.frame) - width / 2
                    y: ChartKit.y(0, root.frame) - height / 2
                    Accessible.role: Accessible.StaticText
                    Accessible.name: Texts.titleIn(root.gold.legend, epic.model.kind)
                }
            }
            HoverHandler {
                cursorShape: root.playable ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
            TapHandler {
                objectName: "goldTap"
                enabled: root.playable
                onTapped: (point) => root.playMinute(ChartKit.secondsAt(point.position.x, root.frame, root.lastMinute * 60) / 60)
            }
        }
    }
    // The legend: kills, deaths, each monster taken, the sides' note and, with a recording, the hint,
    // in one row, 14 apart, each part centred on its line. Where the column is short the parts go
    // on to the next line whole; a part wider than the column alone wraps between its words (the
    // sides' note between its phrases).
    Flow {
        id: goldLegend
        objectName: "goldLegend"
        // The tallest part: every part stands centred in a line of this height.
        readonly property real lineHeight: Math.max(legendMetrics.height, 12)
        Layout.fillWidth: true
        // Its width comes from the column, never from its parts.
        Layout.preferredWidth: 0
        spacing: 14
        FontMetrics { id: legendMetrics; font: Theme.captionFont }
        Repeater {
            model: root.gold.legend || null
            Item {
                id: entry
                required property var model
                readonly property bool kill: entry.model.key === "kill"
                readonly property bool death: entry.model.key === "death"
                readonly property color tone: entry.kill ? Theme.lavender : (entry.death ? Theme.red : Theme.textSecondary)
                objectName: "goldLegendPart"
                width: Math.min(entryRow.implicitWidth, goldLegend.width)
                height: Math.max(goldLegend.lineHeight, entryRow.implicitHeight)
                Row {
                    id: entryRow
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 4
                    MarkSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: entry.kill ? "circle.fill" : (entry.death ? "circle" : GameTexts.objectiveSymbol(entry.model.key))
                        pixelSize: 12
                        color: entry.tone
                    }
                    PlainText {
                        objectName: "goldLegendText"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.min(implicitWidth, Math.max(0, goldLegend.width - 12 - entryRow.spacing))
                        text: entry.model.title
                        font: Theme.captionFont
                        color: entry.tone
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
        Item {
            objectName: "goldLegendPart"
            visible: goldNote.text.length > 0
            // Measured on a copy that never wraps: the wrapping text's own measure follows the
            // width it is given.
            width: Math.min(goldNoteOneLine.implicitWidth, goldLegend.width)
            height: Math.max(goldLegend.lineHeight, goldNote.height)
            PlainText { id: goldNoteOneLine; visible: false; text: goldNote.text; font: goldNote.font }
            PlainText {
                id: goldNote
                objectName: "goldNote"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: root.phrasesWhole(root.gold.note)
                font: Theme.captionFont
                color: Theme.textTertiary
                // A phrase wider than the column alone breaks inside itself.
                wrapMode: Text.Wrap
            }
        }
        Item {
            objectName: "goldLegendPart"
            visible: goldHint.text.length > 0
            width: Math.min(goldHintOneLine.implicitWidth, goldLegend.width)
            height: Math.max(goldLegend.lineHeight, goldHint.height)
            PlainText { id: goldHintOneLine; visible: false; text: goldHint.text; font: goldHint.font }
            PlainText {
                id: goldHint
                objectName: "goldHint"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                text: root.playable ? (root.gold.hint || "") : ""
                font: Theme.captionFont
                color: Theme.textSecondary
                wrapMode: Text.WordWrap
            }
        }
    }
}
