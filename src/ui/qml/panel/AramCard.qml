pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// One champion of the ARAM bench or offer (a benched record) as a card that takes the click on
// its whole area: a pick and lock-in or a switch, named by `label`; `link` gives the pointing
// hand. Only `dimmed` fades it: a card that is merely inactive (while a pick or a switch runs)
// keeps its look.
PressedRow {
    id: card
    // A list's row: null for a moment while the list lets the card go.
    property var champion: ({})
    property bool link: true
    property bool dimmed: false
    readonly property bool hasStats: (champion?.tier ?? null) !== null

    // The games under the name (the grid row's other cards need them there).
    property alias gamesUnder: face.gamesUnder
    readonly property bool gamesNeedUnder: face.gamesNeedUnder

    implicitHeight: face.implicitHeight
    // The face alone fades, so the card's tip stands at full opacity over it.
    opacity: 1
    hoverEnabled: true
    cursorShape: active && link ? Qt.PointingHandCursor : Qt.ArrowCursor

    Accessible.role: Accessible.Button
    Accessible.name: champion?.label || ""
    Accessible.onPressAction: if (active) activated()

    BenchCard {
        id: face
        objectName: "benchFace"
        anchors.fill: parent
        opacity: card.dimmed ? 0.5 : 1
        place: card.champion?.place || 0
        name: card.champion?.champion.name ?? ""
        art: card.champion?.art || ""
        hasStats: card.hasStats
        tier: card.hasStats ? card.champion.tier : 0
        tierText: card.champion?.tierText || ""
        gamesText: card.champion?.games || ""
        winRate: card.hasStats ? 0.44 + 0.14 * (card.champion.bar || 0) : 0
        rateText: card.champion?.rate || ""
        tone: card.champion?.tone || "muted"
    }
    // On the card's own art, clear of its name and games: above the first row stands the
    // section's title, around it the other cards.
    HelpTip { objectName: "cardTip"; shown: card.containsMouse; place: "inside"; clearOf: face.nameBlock; text: card.champion?.label || "" }
}
