pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The panel's step while a game runs (the game part `page`): the header with the pick and the
// objective timers, a line, the notice bar, then the build spread over one to four columns by
// the panel's width: the skills, the items, the matchup with the enemy team, the runes and
// spells, the gold difference; from three columns with lane pairs the build on a card of its
// own beside the players. While the build loads, skeletons; a failed load, its message.
ColumnLayout {
    id: step
    objectName: "gameStep"
    property var page: ({})
    property var panel: null
    readonly property real panelWidth: panel ? panel.width : width
    readonly property real panelHeight: panel ? panel.height : 1000
    readonly property bool railless: panel ? panel.railless : false
    readonly property var layout: GameLayout.columns(railless, panelWidth)
    readonly property int columns: layout.columns
    readonly property var widths: GameLayout.widths(panelWidth)
    // The game part's optional parts, null when absent.
    readonly property var build: page.build ?? null
    readonly property var skills: page.skills ?? null
    readonly property var items: page.items ?? null
    readonly property var matchup: page.matchup ?? null
    readonly property var enemy: page.enemy ?? null
    readonly property var gold: page.gold ?? null
    readonly property var players: page.players ?? null
    readonly property var pending: page.pending ?? null
    readonly property string notice: page.notice ?? ""
    readonly property int lanePairs: players?.rows.count ?? 0
    readonly property bool sideColumn: columns > 2 && lanePairs > 0
    // The least height of a players row, as the shown players column measures it.
    readonly property bool matchupShown: matchup !== null || enemy !== null
    readonly property bool hasBody: build !== null && skills !== null && items !== null
    readonly property bool hasGold: (gold?.rows.count ?? 0) > 0
    // The top of the wide layout's row, for the card's height.
    property real pairedTop: 0
    readonly property var wide: GameLayout.wide(columns, panelHeight, pairedTop, lanePairs)
    // The kind of content below the header, for tests and the screen reader.
    readonly property string content: hasBody ? (sideColumn ? "wide" : "columns" + columns)
                                    : pending !== null && pending.tint !== "alert" ? "fetching"
                                    : pending !== null ? "message" : "none"

    spacing: 0

    function measureHeader() {
        if (!panel) return
        panel.recordHeader(header.textEnd() + panel.contentLeft,
                           header.mapToItem(step, 0, header.height).y + panel.contentTop)
    }
    onWidthChanged: Qt.callLater(measureHeader)  // qmllint disable type
    Component.onCompleted: Qt.callLater(measureHeader)  // qmllint disable type

    GameHeader {
        id: header
        Layout.fillWidth: true
        page: step.page
        sideColumn: step.sideColumn
        onHeightChanged: Qt.callLater(step.measureHeader)  // qmllint disable type
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 1
        color: Theme.line
    }
    // The notice bar: a warning with Retry while the build shown is an old saved one or the
    // client's own, else the plain note of a game reached without champion select.
    Rectangle {
        id: noticeBar
        objectName: "gameNotice"
        readonly property string freshness: step.build?.standIn ?? ""
        visible: step.notice.length > 0
        Layout.fillWidth: true
        Layout.preferredHeight: (freshness.length > 0 ? warning.implicitHeight : note.implicitHeight) + 20
        color: Theme.raised
        Rectangle { anchors.bottom: noticeBar.bottom; width: noticeBar.width; height: 1; color: Theme.line }
        WarningRow {
            id: warning
            objectName: "gameNoticeWarning"
            visible: noticeBar.freshness.length > 0
            x: 20
            width: Math.min(noticeBar.width - 40, GameLayout.widthCap)
            anchors.verticalCenter: noticeBar.verticalCenter
            panel: step.panel
            text: step.notice
        }
        PlainText {
            id: note
            objectName: "gameNoticeText"
            visible: noticeBar.freshness.length === 0
            x: 20
            width: Math.min(noticeBar.width - 40, GameLayout.widthCap)
            anchors.verticalCenter: noticeBar.verticalCenter
            text: step.notice
            font: Theme.calloutFont
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
    }

    BoundLoader {
        id: body
        objectName: "gameContent"
        // Padded 16 on every side: the step fills the panel's whole width.
        Layout.fillWidth: true
        Layout.margins: 16
        sourceComponent: step.content === "wide" ? wideLayout
                       : step.content === "columns1" ? oneColumn
                       : step.content === "columns2" ? twoColumns
                       : step.content === "columns3" ? threeColumns
                       : step.content === "columns4" ? fourColumns
                       : step.content === "fetching" ? fetching
                       : step.content === "message" ? message
                       : null
        // The build enters as the first row of a list does: rising 6 into place while it fades
        // in; under reduced motion it only fades.
        readonly property bool build: step.hasBody
        onBuildChanged: if (build) enter.restart()
        transform: Translate { id: rise }
        ParallelAnimation {
            id: enter
            NumberAnimation { target: body; property: "opacity"; from: 0; to: 1; duration: Theme.motion("row", Theme.reduced); easing.type: Theme.reduced ? Easing.InOutQuad : Easing.OutCubic }
            NumberAnimation { target: rise; property: "y"; from: Theme.reduced ? 0 : 6; to: 0; duration: Theme.motion("row", Theme.reduced); easing.type: Easing.OutBack; easing.overshoot: 0.6 }
        }
    }

    // The blocks.
    Component {
        id: skillBlock
        SkillColumn {
            skills: step.skills
            cellSize: step.columns === 4 ? step.widths.rows : step.layout.cellSize
        }
    }
    Component {
        id: itemBlock
        ItemColumn { items: step.items; bootsLast: (step.build?.boots ?? null) !== null }
    }
    Component {
        id: matchupBlock
        // Two lines of the guide's tip on a narrow panel.
        GameMatchupColumn { matchup: step.matchup; enemy: step.enemy; tipLines: step.panel && step.panel.narrow ? 2 : 3 }
    }
    Component {
        id: runesBlock
        // The runes with their names, then the summoner spells with their keys, each on a card.
        ColumnLayout {
            objectName: "gameRunes"
            spacing: 12
            Card {
                objectName: "gameRunesCard"
                Layout.fillWidth: true
                titleStyle: "section"
                padding: 12
                spacing: 6
                titleGap: 6
                title: Texts.label("build.runes")
                titleColor: Theme.lavender
                // Larger runes only in the three-column width class.
                RuneRows {
                    objectName: "gameRuneRows"
                    Layout.fillWidth: true
                    build: step.build
                    iconSize: step.columns === 3 ? 26 : 22
                    panel: step.panel
                }
            }
            Card {
                objectName: "gameSpellsCard"
                Layout.fillWidth: true
                titleStyle: "section"
                padding: 12
                spacing: 6
                titleGap: 6
                title: Texts.label("build.spells")
                titleColor: Theme.textSecondary
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Repeater {
                        model: step.build?.spells ?? null
                        SpellEntry { Layout.alignment: Qt.AlignTop; Layout.fillWidth: false; fitted: true; panel: step.panel }
                    }
                    Item { Layout.fillWidth: true }
                }
            }
        }
    }
    Component {
        id: goldBlock
        GoldCard { gold: step.gold }
    }

    component VLine: Rectangle {
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        color: Theme.line
    }
    component Block: BoundLoader {
        Layout.fillWidth: true
    }
    // The matchup as the first column of three or four, while there is one.
    component MatchupColumnBlock: Block {
        active: step.matchupShown
        visible: active
        sourceComponent: matchupBlock
        Layout.fillWidth: false
        Layout.preferredWidth: step.widths.w0
        Layout.alignment: Qt.AlignTop
    }

    Component {
        id: oneColumn
        ColumnLayout {
            objectName: "gameOneColumn"
            spacing: 12
            Block { sourceComponent: skillBlock }
            Block { sourceComponent: itemBlock }
            Block { sourceComponent: matchupBlock; active: step.matchupShown; visible: active }
            Block { sourceComponent: runesBlock }
        }
    }
    Component {
        id: twoColumns
        RowLayout {
            objectName: "gameTwoColumns"
            spacing: 14
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 12
                Block { sourceComponent: skillBlock }
                Block { sourceComponent: itemBlock }
            }
            VLine {}
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                spacing: 12
                Block { sourceComponent: matchupBlock; active: step.matchupShown; visible: active }
                Block { sourceComponent: runesBlock }
            }
        }
    }
    Component {
        id: threeColumns
        RowLayout {
            objectName: "gameThreeColumns"
            spacing: 14
            MatchupColumnBlock {}
            VLine { visible: step.matchupShown }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 12
                Block { sourceComponent: skillBlock }
                Block { sourceComponent: runesBlock }
            }
            VLine {}
            ColumnLayout {
                objectName: "gameBuildAndGold"
                Layout.preferredWidth: step.widths.w3
                Layout.alignment: Qt.AlignTop
                spacing: 12
                Block { sourceComponent: itemBlock }
                Block { sourceComponent: goldBlock; active: step.hasGold; visible: active }
            }
        }
    }
    Component {
        id: fourColumns
        RowLayout {
            objectName: "gameFourColumns"
            spacing: 14
            MatchupColumnBlock {}
            VLine { visible: step.matchupShown }
            Block {
                sourceComponent: runesBlock
                Layout.fillWidth: false
                Layout.preferredWidth: step.widths.w1
                Layout.alignment: Qt.AlignTop
            }
            VLine {}
            Block {
                sourceComponent: skillBlock
                Layout.maximumWidth: step.matchupShown ? step.widths.w2 : step.widths.w0 + step.widths.w2 + 15
                Layout.minimumWidth: step.widths.w2
                Layout.alignment: Qt.AlignTop
            }
            VLine {}
            Block {
                sourceComponent: itemBlock
                Layout.fillWidth: false
                Layout.preferredWidth: step.widths.w3
                Layout.alignment: Qt.AlignTop
            }
        }
    }
    Component {
        id: wideLayout
        RowLayout {
            id: paired
            objectName: "gameBuildAndPlayers"
            spacing: 14
            onYChanged: Qt.callLater(record)  // qmllint disable type
            Component.onCompleted: Qt.callLater(record)  // qmllint disable type
            function record() {
                const top = paired.mapToItem(step, 0, 0).y + (step.panel ? step.panel.contentTop : 0)
                if (Math.abs(step.pairedTop - top) > 0.5) step.pairedTop = top
            }
            Flickable {
                id: cardFrame
                objectName: "gameBuildCard"
                Layout.preferredWidth: step.wide.cardWidth
                Layout.preferredHeight: step.wide.cardHeight
                Layout.alignment: Qt.AlignTop
                contentHeight: card.implicitHeight
                clip: true
                boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds : Flickable.StopAtBounds
                // Shown for as long as the card is taller than its frame, so that it says it scrolls.
                ScrollBar.vertical: ScrollBar {
                    objectName: "gameBuildCardScroll"
                    policy: cardFrame.contentHeight > cardFrame.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                }
                WideBuildCard {
                    id: card
                    width: parent.width
                    popoverBounds: cardFrame
                    page: step.page
                    gridCell: step.wide.gridRows
                    hasGold: step.hasGold
                }
            }
            PlayersColumn {
                players: step.players
                rowHeight: step.wide.rowHeight
                Layout.fillWidth: true
                Layout.maximumWidth: step.layout.spareWidth > 0 ? step.layout.spareWidth : Number.POSITIVE_INFINITY
                Layout.alignment: Qt.AlignTop
            }
        }
    }
    Component {
        id: fetching
        ColumnLayout {
            objectName: "gameFetching"
            spacing: 12
            PlainText {
                text: step.pending?.text ?? ""
                font: Theme.bodyFont
                color: Theme.textSecondary
            }
            Repeater {
                model: [150, 190, 160]
                Skeleton {
                    required property int modelData
                    Layout.fillWidth: true
                    Layout.preferredHeight: modelData
                    radius: 16
                }
            }
        }
    }
    Component {
        id: message
        RowLayout {
            objectName: "gameMessage"
            spacing: 12
            PlainText {
                Layout.fillWidth: true
                text: step.pending?.text ?? ""
                font: Theme.bodyFont
                color: step.pending !== null ? Theme.tint(step.pending.tint) : Theme.text
                wrapMode: Text.Wrap
            }
            SecondaryButton {
                objectName: "gameRetry"
                visible: (step.pending?.busy ?? "").length === 0
                text: Texts.label("build.retry")
                onClicked: if (step.panel) step.panel.run("retry")
            }
        }
    }
}
