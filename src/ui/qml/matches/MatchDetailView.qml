pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// One stored game in full (an opened game record): the result header for the game that has
// just ended, the tab picker, and the chosen tab: the overview (coach panel with the replay
// control, the comparison with the median, the gold chart with the lane duel beside the map,
// both team tables), the rating or the damage and runes. It never plays video itself: the
// moments, highlights and chart clicks send the play command through `host`.
Item {
    id: root
    objectName: "matchDetail"
    property var game: ({})
    property var host: null
    // The inset of the detail within its frame; a host that pads it itself sets 0.
    property real padding: 14
    // The card and its inset come only with a loaded game: the waiting mark and the failure
    // line stand on the page, at the column's leading edge.
    readonly property bool onCard: !root.game.loading && !root.game.pending
    readonly property real inset: root.onCard ? root.padding : 0
    property real contentWidth: width - 2 * root.inset

    readonly property bool playable: !!game.playable
    readonly property string tab: game.tab || "overview"
    readonly property bool hasTabs: !!game.tabs && game.tabs.count > 0

    signal refused(string reason)

    implicitHeight: column.implicitHeight + 2 * root.inset

    // The card look on the dark ground: its shadow and edge, or the glass of skin "b".
    Panel {
        objectName: "detailPanel"
        visible: root.onCard
        anchors.fill: parent
        ground: Theme.surface
        cornerRadius: 16
    }

    function run(name, fields) {
        const reason = host ? host.command(name, fields || {}) : "not offered"
        if (reason.length > 0) root.refused(reason)
        return reason
    }
    function playAt(seconds) {
        const at = GameTexts.seconds(seconds)
        if (at !== null) run("play", { game: root.game.game, at: at })
    }
    function playMinute(minute) {
        const m = Number(minute)
        if (isFinite(m)) run("play", { game: root.game.game, minute: Math.max(0, Math.min(1440, m)) })
    }

    // A positioner, not a layout: the tabs' layouts lie directly in it, so that switching
    // tabs or resizing lays each out again on its own (a layout inside a layout keeps the
    // arrangement of a pass it was changed in).
    Column {
        id: column
        x: root.inset
        y: root.inset
        width: root.width - 2 * root.inset
        spacing: 18

        // While the detail loads: a small waiting mark, no text.
        Item {
            objectName: "detailLoading"
            visible: !!root.game.loading
            width: column.width
            height: visible ? 32 : 0
            Accessible.role: Accessible.Indicator
            Accessible.name: root.game.loading || ""
            WaitIndicator {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                size: 20
                running: parent.visible
            }
        }
        PlainText {
            objectName: "detailPending"
            visible: !!root.game.pending
            text: root.game.pending ? root.game.pending.text : ""
            font: Theme.calloutFont
            color: root.game.pending ? Theme.tint(root.game.pending.tint) : Theme.textSecondary
            wrapMode: Text.Wrap
            width: column.width
        }

        ResultHeader {
            objectName: "resultHeader"
            visible: !!root.game.end
            width: column.width
            end: root.game.end || ({})
            tiles: root.game.tiles || null
            highlights: root.game.highlights || null
            playable: root.playable
            onPlayAt: (seconds) => root.playAt(seconds)
        }

        Row {
            objectName: "detailTabs"
            visible: root.hasTabs
            spacing: 4
            Repeater {
                model: root.game.tabs || null
                ChipButton {
                    id: detailTab
                    required property string key
                    required property string title
                    required enabled
                    objectName: "detailTab_" + key
                    text: title
                    on: root.tab === detailTab.key
                    onClicked: root.run("detailTab", { value: detailTab.key })
                }
            }
        }
        PlainText {
            visible: text.length > 0
            text: root.game.tabLine ? root.game.tabLine.text : ""
            color: root.game.tabLine ? Theme.tint(root.game.tabLine.tint) : Theme.textSecondary
            wrapMode: Text.Wrap
            width: column.width
        }

        RatingTab {
            objectName: "ratingTab"
            visible: root.tab === "rating" && !!root.game.rating
            width: column.width
            rating: root.game.rating || ({})
            onWriteNote: (key, text) => root.run("note", { key: key, value: text })
        }
        DamageTab {
            objectName: "damageTab"
            visible: root.tab === "damage" && !!root.game.damage
            width: column.width
            damage: root.game.damage || ({})
        }

        ColumnLayout {
            objectName: "overviewTab"
            visible: !root.game.pending && !root.game.loading && root.tab === "overview"
            width: column.width
            spacing: 18

            CoachPanel {
                objectName: "coachPanel"
                visible: !!root.game.coach
                Layout.fillWidth: true
                coach: root.game.coach || ({})
                replay: root.game.replay || null
                playable: root.playable
                onAnalyse: root.run("analyse")
                onReplayAction: (action) => root.run("replay", { value: action })
                onPlayAt: (seconds) => root.playAt(seconds)
            }
            MedianComparison {
                objectName: "versus"
                visible: !!root.game.versus
                Layout.fillWidth: true
                versus: root.game.versus || ({})
            }
            // The gold column beside the map where it keeps its least width, else the map
            // under it; placed by hand, so a change of arrangement lays both out at once.
            Item {
                id: goldRow
                objectName: "goldRow"
                readonly property bool mapShown: !!root.game.map
                readonly property bool beside: !mapShown || MatchLayout.goldBesideMap(width)
                readonly property real gap: 18
                visible: !!root.game.gold
                Layout.fillWidth: true
                implicitHeight: !mapShown ? goldColumn.implicitHeight
                                : beside ? Math.max(goldColumn.implicitHeight, mapColumn.implicitHeight)
                                : goldColumn.implicitHeight + gap + mapColumn.implicitHeight
                ColumnLayout {
                    id: goldColumn
                    width: goldRow.mapShown && goldRow.beside ? Math.max(0, goldRow.width - goldRow.gap - mapColumn.width)
                                                             : goldRow.width
                    spacing: 14
                    GoldChart {
                        objectName: "goldChart"
                        Layout.fillWidth: true
                        gold: root.game.gold || ({})
                        playable: root.playable
                        onPlayMinute: (minute) => root.playMinute(minute)
                    }
                    LaneDuel {
                        objectName: "laneDuel"
                        // Its cards stand in one row, never widening the column: beside the map
                        // they run on under the map's column, and wrap only at the row's end.
                        Layout.fillWidth: true
                        Layout.preferredWidth: 0
                        room: goldRow.width
                        visible: !!root.game.gold && !!root.game.gold.duel
                        duel: root.game.gold && root.game.gold.duel ? root.game.gold.duel : ({})
                    }
                }
                KillMap {
                    id: mapColumn
                    objectName: "mapColumn"
                    visible: goldRow.mapShown
                    x: goldRow.beside ? goldRow.width - width : 0
                    y: goldRow.beside ? 0 : goldColumn.implicitHeight + goldRow.gap
                    width: implicitWidth
                    map: root.game.map || ({})
                    kills: root.game.gold ? root.game.gold.kills : null
                    deaths: root.game.gold ? root.game.gold.deaths : null
                }
            }
            PlainText {
                objectName: "noTimeline"
                visible: text.length > 0
                text: root.game.noTimeline || ""
                font: Theme.calloutFont
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            // The two tables scroll sideways together where the column is narrower than their
            // rows, their headings kept in view; in a positioner, so a tab switch takes them away
            // without a layout arranging them.
            Flickable {
                id: teamFlick
                objectName: "teamTables"
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                implicitHeight: teamTables.implicitHeight
                contentWidth: teamTables.width
                contentHeight: teamTables.implicitHeight
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                interactive: contentWidth > width
                Column {
                    id: teamTables
                    readonly property real widest: {
                        let widest = 0
                        for (let i = 0; i < children.length; ++i) widest = Math.max(widest, children[i].implicitWidth)
                        return widest
                    }
                    width: Math.max(widest, teamFlick.width)
                    spacing: 18
                    Repeater {
                        model: root.game.teams || null
                        MatchTeam {
                            // Null while the row goes away.
                            required property var model
                            objectName: "teamTable"
                            width: teamTables.width
                            headingShift: teamFlick.contentX
                            team: model ?? ({})
                        }
                    }
                }
            }
        }
    }
}
