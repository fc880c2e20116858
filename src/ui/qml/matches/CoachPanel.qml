pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The AI review of one game (a coach record) with the replay control: the button that runs
// the review, its working and failure lines, and the review with the moments whose time chips
// play the recording from that moment.
Card {
    id: root
    property var coach: ({})
    property var replay: null
    property bool playable: false
    signal analyse()
    signal replayAction(string action)
    signal playAt(real seconds)

    readonly property var review: coach.review || null
    padding: 14
    spacing: 14

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        // Filled with the review tint, the sparkles before its text.
        Button {
            id: analyse
            objectName: "coachAnalyse"
            text: root.coach.button || ""
            enabled: !!root.coach.enabled && !root.coach.working
            font.family: Theme.family
            font.pixelSize: 13
            font.weight: Font.DemiBold
            leftPadding: 12
            rightPadding: 12
            Layout.preferredWidth: implicitWidth
            Accessible.name: analyse.text
            contentItem: Row {
                spacing: 6
                opacity: analyse.enabled ? 1 : 0.45
                PlainText {
                    objectName: "coachAnalyseSymbol"
                    anchors.verticalCenter: parent.verticalCenter
                    text: Icons.glyph("sparkles")
                    font.family: Icons.family
                    font.pixelSize: 14
                    color: Theme.text
                    Accessible.ignored: true
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: analyse.text
                    textFormat: Text.PlainText
                    font: analyse.font
                    color: Theme.text
                }
            }
            background: Rectangle {
                objectName: "coachAnalyseGround"
                implicitHeight: 32
                radius: 8
                color: analyse.pressed ? Qt.lighter(Theme.lavenderDeep, 1.2) : Theme.lavenderDeep
                border.width: 1
                border.color: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.35)
                opacity: analyse.enabled ? 1 : 0.45
            }
            onClicked: root.analyse()
        }
        WaitIndicator { objectName: "coachWaiting"; visible: !!root.coach.working; running: visible }
        PlainText {
            id: line
            objectName: "coachLine"
            visible: text.length > 0
            text: root.coach.line || ""
            font: root.coach.note ? Theme.captionFont : Theme.calloutFont
            color: Theme.textSecondary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Item { visible: !line.visible; Layout.fillWidth: true; Layout.minimumWidth: 8 }
        ReplayControl {
            visible: !!root.replay
            replay: root.replay || ({})
            onRun: (action) => root.replayAction(action)
        }
    }
    PlainText {
        objectName: "coachFailure"
        visible: text.length > 0
        text: root.coach.failure || ""
        font: Theme.calloutFont
        color: Theme.red
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    ColumnLayout {
        visible: !!root.review
        Layout.fillWidth: true
        spacing: 16
        // The verdict with the finish flag of a win or the warning of a loss.
        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            PlainText {
                objectName: "verdictIcon"
                text: Icons.glyph(root.review && root.review.win ? "flag.checkered" : "exclamationmark.triangle.fill")
                font.family: Icons.family
                font.pixelSize: 18
                color: root.review && root.review.win ? Theme.green : Theme.red
                Layout.alignment: Qt.AlignBaseline
            }
            PlainText {
                objectName: "verdict"
                text: root.review ? root.review.verdict : ""
                font.family: Theme.family
                font.pixelSize: 15
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBaseline
            }
        }
        ColumnLayout {
            visible: !!root.review && !!root.review.moments && root.review.moments.count > 0
            spacing: 8
            Layout.fillWidth: true
            PlainText { text: root.review ? root.review.momentsTitle : ""; font: Theme.headlineFont }
            // In a positioner: the rows go with their data without a layout arranging them.
            Column {
                id: momentRows
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                spacing: 8
                Repeater {
                    model: root.review ? root.review.moments : null
                    RowLayout {
                        id: moment
                        required property var model
                        readonly property bool seekable: root.playable && GameTexts.seconds(moment.model.at) !== null
                        width: momentRows.width
                        spacing: 12
                        // The time on its capsule: the play symbol where it plays, else the clock.
                        Rectangle {
                            id: chip
                            objectName: "momentChip"
                            enabled: moment.seekable
                            Layout.alignment: Qt.AlignTop
                            implicitWidth: Math.max(84, chipRow.implicitWidth + 16)
                            implicitHeight: chipRow.implicitHeight + 6
                            radius: height / 2
                            color: Theme.redDeep
                            opacity: enabled ? 1 : 0.6
                            Accessible.role: Accessible.Button
                            Accessible.name: moment.model.time
                            Accessible.onPressAction: if (chip.enabled) root.playAt(GameTexts.seconds(moment.model.at))
                            Row {
                                id: chipRow
                                x: 8
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 4
                                PlainText {
                                    objectName: "momentSymbol"
                                    text: Icons.glyph(moment.seekable ? "play.fill" : "clock")
                                    font.family: Icons.family
                                    font.pixelSize: 13
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                PlainText { text: moment.model.time; font.family: Theme.family; font.pixelSize: 12; font.weight: Font.Bold }
                            }
                            HoverHandler { id: chipHover; cursorShape: chip.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
                            HelpTip {
                                objectName: "momentHelp"
                                shown: chipHover.hovered && moment.seekable
                                text: moment.model.help ?? ""
                            }
                            TapHandler { onTapped: root.playAt(GameTexts.seconds(moment.model.at)) }
                        }
                        ColumnLayout {
                            spacing: 3
                            Layout.fillWidth: true
                            PlainText { text: moment.model.what; wrapMode: Text.Wrap; Layout.fillWidth: true }
                            RowLayout {
                                spacing: 4
                                Layout.fillWidth: true
                                PlainText { text: Icons.glyph("arrow.turn.down.right"); font.family: Icons.family; font.pixelSize: 12; color: Theme.green; Layout.alignment: Qt.AlignTop }
                                PlainText { text: moment.model.better; font: Theme.captionFont; color: Theme.green; wrapMode: Text.Wrap; Layout.fillWidth: true }
                            }
                        }
                    }
                }
            }
        }
        // What was missed (only with items) and the next game's three points (always), side by side.
        RowLayout {
            spacing: 24
            Layout.fillWidth: true
            ColumnLayout {
                objectName: "coachMissed"
                visible: !!root.review && !!root.review.missed && root.review.missed.length > 0
                spacing: 6
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                Row {
                    spacing: 6
                    PlainText { text: Icons.glyph("eye.slash"); font.family: Icons.family; font.pixelSize: 14 }
                    PlainText { text: root.review ? root.review.missedTitle || "" : ""; font: Theme.headlineFont }
                }
                // In a positioner: the rows go with their data without a layout arranging them.
                Column {
                    id: missedRows
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    spacing: 6
                    Repeater {
                        model: root.review ? root.review.missed || [] : []
                        PlainText { required property var modelData; text: "• " + modelData; color: Theme.textSecondary; wrapMode: Text.Wrap; width: missedRows.width }
                    }
                }
            }
            ColumnLayout {
                objectName: "coachNext"
                spacing: 6
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                Row {
                    spacing: 6
                    PlainText { text: Icons.glyph("target"); font.family: Icons.family; font.pixelSize: 14 }
                    PlainText { text: root.review ? root.review.nextTitle || "" : ""; font: Theme.headlineFont }
                }
                // In a positioner: the rows go with their data without a layout arranging them.
                Column {
                    id: nextRows
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    spacing: 6
                    // The face's digits differ in width: each number gets a box of its length in
                    // the widest digit, so the texts after the numbers start on one line.
                    readonly property real digitWidth: {
                        let widest = 0
                        for (let d = 0; d <= 9; ++d) widest = Math.max(widest, placeMetrics.advanceWidth(String(d)))
                        return Math.ceil(widest)
                    }
                    FontMetrics { id: placeMetrics; font.family: Theme.family; font.pixelSize: 15; font.weight: Font.Bold }
                    Repeater {
                        model: root.review ? (root.review.next || []).slice(0, 3) : []
                        RowLayout {
                            id: step
                            required property var modelData
                            required property int index
                            spacing: 8
                            width: nextRows.width
                            PlainText {
                                objectName: "nextPlace"
                                text: String(step.index + 1)
                                font: placeMetrics.font
                                color: Theme.lavender
                                horizontalAlignment: Text.AlignHCenter
                                Layout.preferredWidth: nextRows.digitWidth * text.length
                                Layout.alignment: Qt.AlignBaseline
                            }
                            // On the number's baseline: the text's first line.
                            PlainText { objectName: "nextText"; text: step.modelData; wrapMode: Text.Wrap; Layout.fillWidth: true; Layout.alignment: Qt.AlignBaseline }
                        }
                    }
                }
            }
        }
        // Who wrote it; the tokens it took are its hover help.
        PlainText {
            id: source
            objectName: "coachSource"
            text: root.review ? root.review.footer || "" : ""
            font: Theme.captionFont
            color: Theme.textTertiary
            wrapMode: Text.Wrap
            Layout.fillWidth: true
            HoverHandler { id: sourceHover }
            HelpTip { shown: sourceHover.hovered; text: root.review ? root.review.usage || "" : "" }
        }
    }
}
