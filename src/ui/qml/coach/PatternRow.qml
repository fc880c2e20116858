pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One recurring pattern: its mark, title, line and the written sentence, its figure with a
// dot per game (or the few-games badge) and, when it opens, the games behind it. Opening and
// closing follow a spring (an ease under reduced motion): the games fade and slide in from the
// top and leave the same way (they only fade under reduced motion).
ColumnLayout {
    id: pr
    objectName: "pattern." + (pr.row ? pr.row.key : "")
    // The pattern's record (the list's row).
    property var row: null
    property bool narrow: false
    signal toggled(string key)
    signal gameOpened(var game)
    signal matchesOpened()

    readonly property bool few: !!(pr.row && pr.row.few)
    readonly property bool opens: !!(pr.row && pr.row.opens)
    readonly property bool open: !!(pr.row && pr.row.open)
    readonly property string sign: pr.row ? pr.row.sign : ""
    spacing: 0

    // How far the row is open, 0 to 1.
    SpringProgress { id: motion; on: pr.open }
    readonly property real opened: motion.value

    // The open row's games as plain values: they stay while the row closes, so they can leave.
    function copied(list) {
        const out = []
        if (!list) return out
        const n = list.count !== undefined ? list.count : list.length
        for (let i = 0; i < n; ++i) {
            const g = list.get !== undefined ? list.get(i) : list[i]
            if (!g) continue
            out.push({ game: g.game, win: !!g.win, when: g.when || "", head: g.head || "",
                       event: g.event || "", result: g.result || "",
                       champion: g.champion ? { icon: g.champion.icon || "", name: g.champion.name || "" } : null })
        }
        return out
    }
    readonly property var liveGames: pr.open && pr.row ? pr.copied(pr.row.games) : null
    readonly property string liveLink: pr.open && pr.row && pr.row.link ? pr.row.link : ""
    property var shownGames: []
    property string shownLink: ""
    function keepShown() {
        if (pr.liveGames) {
            pr.shownGames = pr.liveGames
            pr.shownLink = pr.liveLink
        } else if (pr.opened <= 0.001) {
            pr.shownGames = []
            pr.shownLink = ""
        }
    }
    // Once the whole record has its new fields: a closing row may lose its games before it
    // says that it is closed.
    Timer { id: settle; interval: 0; onTriggered: pr.keepShown() }
    onLiveGamesChanged: settle.restart()
    onLiveLinkChanged: settle.restart()
    onOpenedChanged: if (!pr.open) pr.keepShown()
    Component.onCompleted: pr.keepShown()

    function mix(a, b, t) {
        return Qt.rgba(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t)
    }

    Rectangle {
        id: header
        objectName: "patternHeader"
        Layout.fillWidth: true
        implicitHeight: Math.max(56, headerRow.implicitHeight + 24)
        radius: 8
        color: pr.mix(Qt.rgba(20 / 255, 18 / 255, 27 / 255, 0.6), Theme.selected, pr.opened)
        border.width: 1
        border.color: pr.mix(Theme.track, Qt.rgba(185 / 255, 166 / 255, 255 / 255, 0.3), pr.opened)
        Accessible.role: pr.opens ? Accessible.Button : Accessible.StaticText
        Accessible.name: pr.row ? pr.row.spoken : ""
        Accessible.onPressAction: if (pr.opens) pr.toggled(pr.row.key)

        MouseArea {
            anchors.fill: parent
            enabled: pr.opens
            cursorShape: pr.opens ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: pr.toggled(pr.row.key)
        }

        RowLayout {
            id: headerRow
            x: 12
            width: parent.width - 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 12

            // The mark: the champion's face for a matchup, else a symbol on its ground.
            Item {
                objectName: "patternMark"
                implicitWidth: 32
                implicitHeight: 32
                opacity: pr.few ? 0.5 : 1
                Icon {
                    visible: pr.sign === "matchup"
                    size: 32
                    round: true
                    source: pr.row && pr.row.champion && pr.row.champion.icon ? pr.row.champion.icon : ""
                    Accessible.name: pr.row && pr.row.champion ? pr.row.champion.name : ""
                }
                Rectangle {
                    visible: pr.sign !== "matchup"
                    anchors.fill: parent
                    radius: 8
                    color: pr.sign === "strength" ? Theme.greenDeep : Theme.lavenderDeep
                    PlainText {
                        anchors.centerIn: parent
                        text: Icons.glyph(pr.sign === "strength" ? "checkmark"
                                          : pr.sign === "drop" ? "arrow.down.right" : "exclamationmark")
                        font.family: Icons.family
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: pr.sign === "strength" ? Theme.green : Theme.lavender
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.alignment: Qt.AlignVCenter
                spacing: 3
                CoachText {
                    objectName: "patternTitle"
                    text: pr.row ? pr.row.title : ""
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: pr.few ? Theme.textSecondary : Theme.text
                }
                CoachText {
                    objectName: "patternLine"
                    text: pr.row ? pr.row.line : ""
                    color: Theme.textSecondary
                }
                // The sentence with the bar beside it over its full height.
                CoachText {
                    objectName: "patternSentence"
                    visible: !!(pr.row && pr.row.sentence)
                    leftPadding: 8
                    text: pr.row && pr.row.sentence ? pr.row.sentence : ""
                    Rectangle { width: 2; height: parent.height; color: Theme.lavenderDeep }
                }
            }

            Item { implicitWidth: 8 }

            Rectangle {
                objectName: "fewBadge"
                visible: pr.few
                implicitWidth: fewText.implicitWidth + 16
                implicitHeight: fewText.implicitHeight + 4
                radius: height / 2
                color: "transparent"
                border.width: 1
                border.color: Theme.line
                Text {
                    id: fewText
                    anchors.centerIn: parent
                    text: pr.row && pr.row.few ? pr.row.few : ""
                    textFormat: Text.PlainText
                    font.family: Theme.family
                    font.pixelSize: 12
                    color: Theme.textSecondary
                }
            }
            ColumnLayout {
                objectName: "patternStat"
                visible: !pr.few
                spacing: 6
                Text {
                    Layout.alignment: Qt.AlignRight
                    text: pr.row && pr.row.stat ? pr.row.stat : ""
                    textFormat: Text.PlainText
                    font.family: Theme.family
                    font.pixelSize: 20
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Text {
                    Layout.alignment: Qt.AlignRight
                    visible: !!(pr.row && pr.row.unit)
                    text: pr.row && pr.row.unit ? pr.row.unit : ""
                    textFormat: Text.PlainText
                    font.family: Theme.family
                    font.pixelSize: 12
                    color: Theme.textSecondary
                }
                GameDots {
                    objectName: "patternDots"
                    Layout.alignment: Qt.AlignRight
                    visible: !pr.narrow && marks.length > 0
                    size: 7
                    ring: 1
                    spacing: 3
                    marks: {
                        const d = pr.row && pr.row.dots ? pr.row.dots : []
                        const out = []
                        for (let i = 0; i < d.length; ++i) out.push(d[i] ? true : null)
                        return out
                    }
                }
            }
            PlainText {
                objectName: "chevron"
                visible: pr.opens
                text: Icons.glyph(pr.open ? "chevron.down" : "chevron.right")
                font.family: Icons.family
                font.pixelSize: 13
                color: Theme.textFaint
            }
        }
    }

    // The games behind the open pattern: the list grows with the row and, unless motion is
    // reduced, slides down from the row's top edge as it fades in.
    Item {
        id: gamesBox
        objectName: "patternGames"
        visible: pr.opened > 0.001 && pr.shownGames.length + (pr.shownLink.length > 0 ? 1 : 0) > 0
        Layout.fillWidth: true
        implicitHeight: (games.implicitHeight + 8) * pr.opened
        clip: pr.opened < 1
        // A positioner, not a layout: the games' rows go while the list slides, and a layout
        // moved in between could still reach for a row already gone.
        Column {
            id: games
            x: pr.narrow ? 0 : 44
            y: 8 - (Theme.reduced ? 0 : (games.implicitHeight + 8) * (1 - pr.opened))
            width: gamesBox.width - x
            opacity: pr.opened
            spacing: 2
            Repeater {
                model: pr.shownGames
                GameRow {
                    required property var modelData
                    width: games.width
                    game: modelData
                    narrow: pr.narrow
                    onClicked: pr.gameOpened(modelData.game)
                }
            }
            Text {
                objectName: "gamesLink"
                visible: pr.shownLink.length > 0
                topPadding: 4
                text: pr.shownLink
                textFormat: Text.PlainText
                font.family: Theme.family
                font.pixelSize: 12
                color: Theme.lavender
                Accessible.role: Accessible.Link
                Accessible.onPressAction: pr.matchesOpened()
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: pr.matchesOpened()
                }
            }
        }
    }
}
