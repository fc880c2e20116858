pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// Up to five equal columns of ARAM champion cards, one per benched record, each known by its
// champion; fewer columns where five cards would be too narrow to read. `active`, `link` and
// `dimmed` hold for every card alike; in a row where one card needs its games under its name,
// every card carries them there.
Grid {
    id: grid
    property KeyedListModel champions: null
    property bool active: true
    property bool link: true
    property bool dimmed: false
    // The width it is given: its cards' width follows from this, not from its own width while
    // a layout places it.
    property real room: 0
    // Names the cards "<name>.<champion id>".
    property string name: "aramCard"
    readonly property real cell: PanelLayout.aramGridCell(room)
    // The grid rows whose cards all carry the games under the name, one of them needing it:
    // a row's names stand on one line.
    property var gamesUnderRows: []
    signal chosen(int champion)

    function restack() {
        if (!cards) return
        const rows = []
        for (let i = 0; i < cards.count; ++i) {
            const card = cards.itemAt(i)
            if (card && card.gamesNeedUnder) rows[Math.floor(i / columns)] = true
        }
        gamesUnderRows = rows
    }
    onColumnsChanged: restackSoon.restart()
    // One pass after a burst of changes (cards made, measured, the columns changed).
    Timer { id: restackSoon; interval: 0; onTriggered: grid.restack() }

    columns: PanelLayout.aramGridColumns(room)
    columnSpacing: 12
    rowSpacing: 12

    Repeater {
        id: cards
        model: grid.champions
        onItemAdded: restackSoon.restart()
        onItemRemoved: restackSoon.restart()
        AramCard {
            required property var model
            required property int index
            objectName: grid.name + "." + model.champion.id
            width: grid.cell
            gamesUnder: grid.gamesUnderRows[Math.floor(index / grid.columns)] === true
            onGamesNeedUnderChanged: restackSoon.restart()
            champion: model
            active: grid.active
            link: grid.link
            dimmed: grid.dimmed
            onActivated: grid.chosen(model.champion.id)
        }
    }
}
