pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Tovlin

// The season summary (a season record): the title with the year, the most played champion,
// the games by month as stacked bars, the best month with the longest streak, the lanes as a
// ring with a legend, and up to five champion cards. The three middle cards stand side by side
// from 1100 wide.
ColumnLayout {
    id: root
    objectName: "seasonView"
    property var season: ({})
    // The profile screen's width, its padding included: it chooses the middle cards' layout.
    property real screenWidth: width
    spacing: 16

    readonly property var months: GameTexts.rows(season.months)
    readonly property real monthTop: {
        var top = 1
        for (var i = 0; i < months.length; ++i) top = Math.max(top, months[i].wins + months[i].losses)
        return top
    }
    readonly property var lanes: GameTexts.rows(season.lanes)
    readonly property var laneOpacity: [1.0, 0.7, 0.5, 0.35, 0.25]

    PlainText {
        objectName: "seasonEmpty"
        visible: !!root.season.empty
        text: root.season.empty || ""
        font.pixelSize: 13
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    // Where the row is short the line beside the title wraps; with too little room beside it
    // (a narrow window), it stands under the title instead, and the title wraps only in a view
    // narrower than itself: the row never asks for more than the view.
    GridLayout {
        id: titleRow
        objectName: "seasonTitleRow"
        visible: !root.season.empty
        Layout.fillWidth: true
        readonly property bool beside: root.width - title.implicitWidth - 12 >= Math.min(sub.implicitWidth, 160)
        columns: beside ? 2 : 1
        columnSpacing: 12
        rowSpacing: 4
        PlainText {
            id: title
            objectName: "seasonTitle"
            text: root.season.title || ""
            font: Theme.titleFont
            wrapMode: Text.Wrap
            Layout.maximumWidth: Math.max(0, root.width)
            Layout.alignment: Qt.AlignBaseline
        }
        PlainText {
            id: sub
            objectName: "seasonSub"
            text: root.season.sub || ""
            font: Theme.captionFont
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignBaseline
        }
    }
    Rectangle {
        objectName: "seasonTop"
        visible: !root.season.empty && !!root.season.top
        Layout.fillWidth: true
        implicitHeight: Math.max(220, top.implicitHeight + 48)
        radius: 16
        color: Theme.card
        clip: true
        SlotArt {
            objectName: "seasonTopArt"
            anchors.fill: parent
            url: root.season.top && root.season.top.art ? root.season.top.art : ""
            size: "page"
            radius: 16
            artOpacity: 0.55
        }
        Rectangle {
            anchors.fill: parent
            radius: 16
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.85) }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        ColumnLayout {
            id: top
            x: 24; y: 24
            width: parent.width - 48
            spacing: 8
            CaptionText { text: root.season.top ? root.season.top.label.toUpperCase() : ""; wrapMode: Text.Wrap; Layout.fillWidth: true }
            PlainText { text: root.season.top ? root.season.top.champion.name : ""; font.pixelSize: 44; font.weight: Font.Bold; wrapMode: Text.Wrap; Layout.fillWidth: true }
            PlainText { text: root.season.top ? root.season.top.record : ""; font.pixelSize: 13; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
            RowLayout {
                Layout.topMargin: 8
                spacing: 28
                Repeater {
                    model: root.season.top ? root.season.top.stats : null
                    ColumnLayout {
                        id: stat
                        required property var model
                        spacing: 2
                        PlainText { text: stat.model.title; font: Theme.bigNumberFont }
                        PlainText { text: stat.model.key; font: Theme.captionFont; color: Theme.textSecondary }
                    }
                }
            }
        }
    }
    GridLayout {
        id: middle
        visible: !root.season.empty
        Layout.fillWidth: true
        columns: MatchLayout.cardColumns(root.screenWidth)
        columnSpacing: 16
        rowSpacing: 16
        // Side by side every middle card gets the same whole width, whatever its content asks;
        // the pixels a whole width leaves over go to the last card, so the gaps stay 16 and
        // the row ends exactly where the top card ends.
        readonly property int shownCards: root.lanes.length > 0 ? 3 : 2
        // Stacked, each card takes the view's width from the layout: a width read from the view
        // would hold the view at the width it had before.
        readonly property bool stacked: columns < 2
        // (From the view's width: the grid's own width follows its cards' widths.)
        readonly property real cardWidth: columns > 1 ? Math.floor((root.width - (shownCards - 1) * 16) / shownCards)
                                                      : root.width
        readonly property real lastWidth: columns > 1 ? root.width - (shownCards - 1) * (cardWidth + 16) : root.width
        Card {
            capsExpanded: true
            flat: true
            objectName: "seasonMonths"
            Layout.fillWidth: middle.stacked
            Layout.minimumWidth: middle.stacked ? 0 : middle.cardWidth
            Layout.preferredWidth: middle.stacked ? 0 : middle.cardWidth
            Layout.maximumWidth: middle.stacked ? -1 : middle.cardWidth
            Layout.alignment: Qt.AlignTop
            CaptionText { text: (root.season.monthsTitle || "").toUpperCase() }
            // The columns narrow where the card is short of their room, so the chart keeps to it.
            Row {
                id: chart
                objectName: "seasonChart"
                Layout.fillWidth: true
                Layout.preferredHeight: 150 + 36
                readonly property int count: Math.max(1, root.months.length)
                readonly property real gap: Math.min(10, 0.25 * width / count)
                readonly property real column: Math.max(0, Math.min(34, (width - (count - 1) * gap) / count))
                spacing: gap
                Accessible.role: Accessible.Chart
                Accessible.name: root.months.map(function (m) { return m.name + ": " + m.text }).join(", ")
                Repeater {
                    model: root.season.months || null
                    Column {
                        id: month
                        required property var model
                        width: chart.column
                        spacing: 4
                        PlainText {
                            text: month.model.wins + "–" + month.model.losses
                            font: Theme.captionFont
                            color: Theme.textSecondary
                            width: chart.column + chart.gap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 7
                            horizontalAlignment: Text.AlignHCenter
                            anchors.horizontalCenter: parent.horizontalCenter
                        }
                        Item {
                            width: chart.column
                            height: 150
                            Rectangle {
                                id: losses
                                width: Math.min(22, chart.column)
                                anchors.horizontalCenter: parent.horizontalCenter
                                height: 150 * month.model.losses / root.monthTop
                                y: 150 - height - wins.height
                                radius: 3
                                color: Theme.red
                            }
                            Rectangle {
                                id: wins
                                width: Math.min(22, chart.column)
                                anchors.horizontalCenter: parent.horizontalCenter
                                height: 150 * month.model.wins / root.monthTop
                                y: 150 - height
                                radius: 3
                                color: Theme.green
                            }
                        }
                        PlainText {
                            text: month.model.name
                            font: Theme.captionFont
                            color: Theme.textSecondary
                            width: chart.column + chart.gap
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 7
                            horizontalAlignment: Text.AlignHCenter
                            anchors.horizontalCenter: parent.horizontalCenter
                        }
                    }
                }
            }
        }
        Card {
            capsExpanded: true
            flat: true
            objectName: "seasonBest"
            readonly property real cardShare: middle.shownCards === 2 ? middle.lastWidth : middle.cardWidth
            Layout.fillWidth: middle.stacked
            Layout.minimumWidth: middle.stacked ? 0 : cardShare
            Layout.preferredWidth: middle.stacked ? 0 : cardShare
            Layout.maximumWidth: middle.stacked ? -1 : cardShare
            Layout.alignment: Qt.AlignTop
            CaptionText { text: (root.season.bestTitle || "").toUpperCase() }
            RowLayout {
                visible: !!root.season.best
                spacing: 16
                Item {
                    id: bestRing
                    objectName: "bestRing"
                    implicitWidth: 84; implicitHeight: 84
                    readonly property real rate: root.season.bestShare || 0
                    Shape {
                        anchors.fill: parent
                        ShapePath {
                            strokeWidth: 8; strokeColor: Theme.line; fillColor: "transparent"
                            PathAngleArc { centerX: 42; centerY: 42; radiusX: 38; radiusY: 38; startAngle: 0; sweepAngle: 360 }
                        }
                        ShapePath {
                            strokeWidth: 8
                            strokeColor: bestRing.rate >= 0.5 ? Theme.green : Theme.red
                            fillColor: "transparent"
                            capStyle: ShapePath.RoundCap
                            PathAngleArc { centerX: 42; centerY: 42; radiusX: 38; radiusY: 38; startAngle: -90; sweepAngle: 360 * Math.max(0, Math.min(1, bestRing.rate)) }
                        }
                    }
                    PlainText { anchors.centerIn: parent; text: Math.round(100 * parent.rate) + "%"; font: Theme.headlineFont }
                }
                ColumnLayout {
                    spacing: 2
                    PlainText { text: root.season.best ? root.season.best.name.charAt(0).toUpperCase() + root.season.best.name.slice(1) : ""; font: Theme.headingFont }
                    PlainText { text: root.season.best ? root.season.best.text : ""; font: Theme.captionFont; color: Theme.textSecondary }
                }
            }
            PlainText { text: root.season.streak || ""; font.pixelSize: 13; color: Theme.textSecondary }
        }
        Card {
            capsExpanded: true
            flat: true
            objectName: "seasonLanes"
            visible: root.lanes.length > 0
            Layout.fillWidth: middle.stacked
            Layout.minimumWidth: middle.stacked ? 0 : middle.lastWidth
            Layout.preferredWidth: middle.stacked ? 0 : middle.lastWidth
            Layout.maximumWidth: middle.stacked ? -1 : middle.lastWidth
            Layout.alignment: Qt.AlignTop
            CaptionText { text: (root.season.lanesTitle || "").toUpperCase() }
            RowLayout {
                spacing: 20
                Item {
                    objectName: "laneRing"
                    implicitWidth: 110; implicitHeight: 110
                    Repeater {
                        model: root.lanes.length
                        Shape {
                            id: sector
                            required property int index
                            readonly property real before: root.lanes.slice(0, index).reduce(function (s, l) { return s + l.share }, 0)
                            readonly property real share: root.lanes[index] ? root.lanes[index].share : 0
                            anchors.fill: parent
                            ShapePath {
                                strokeWidth: 55 * 0.28
                                strokeColor: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, root.laneOpacity[Math.min(4, sector.index)])
                                fillColor: "transparent"
                                PathAngleArc {
                                    centerX: 55; centerY: 55
                                    radiusX: 55 * 0.86; radiusY: 55 * 0.86
                                    startAngle: -90 + 360 * sector.before
                                    sweepAngle: 360 * sector.share
                                }
                            }
                        }
                    }
                }
                ColumnLayout {
                    spacing: 8
                    Repeater {
                        model: root.season.lanes || null
                        RowLayout {
                            id: lane
                            required property var model
                            required property int index
                            spacing: 8
                            Rectangle { width: 9; height: 9; radius: 4.5; color: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, root.laneOpacity[Math.min(4, lane.index)]) }
                            PlainText { text: lane.model.title; font.pixelSize: 13 }
                            PlainText { text: lane.model.text; font: Theme.headlineFont }
                            PlainText { text: lane.model.games; font: Theme.captionFont; color: Theme.textSecondary }
                        }
                    }
                }
            }
        }
    }
    // Shown with no champion too.
    CaptionText {
        objectName: "seasonChampionsTitle"
        visible: !root.season.empty
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        text: (root.season.championsTitle || "").toUpperCase()
    }
    RowLayout {
        objectName: "seasonChampions"
        visible: !root.season.empty
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: root.season.champions || null
            Rectangle {
                id: champion
                required property var model
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.maximumWidth: 360
                implicitHeight: Math.max(150, cardColumn.implicitHeight + 32)
                radius: 16
                color: Theme.card
                clip: true
                SlotArt {
                    objectName: "seasonChampionArt"
                    anchors.fill: parent
                    url: champion.model.art || ""
                    size: "slot"
                    radius: 16
                    artOpacity: 0.7
                }
                // The art fades into the ground from the middle down.
                Rectangle {
                    anchors.fill: parent
                    radius: champion.radius
                    gradient: Gradient {
                        GradientStop { position: 0.5; color: "transparent" }
                        GradientStop { position: 1.0; color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.9) }
                    }
                }
                // The place at the top, the name and record at the bottom.
                ColumnLayout {
                    id: cardColumn
                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 2
                    PlainText {
                        objectName: "seasonPlace"
                        text: champion.model.place + "."
                        font.family: Theme.family
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: Theme.lavender
                        horizontalAlignment: Text.AlignRight
                        Layout.fillWidth: true
                    }
                    Item { Layout.fillHeight: true }
                    // A narrow card wraps its lines and grows.
                    PlainText { text: champion.model.champion.name; font: Theme.headingFont; wrapMode: Text.Wrap; Layout.fillWidth: true }
                    PlainText { text: champion.model.record; font: Theme.captionFont; color: Theme.textSecondary; wrapMode: Text.Wrap; Layout.fillWidth: true }
                }
            }
        }
    }
}
