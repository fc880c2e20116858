pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// Five equal columns of ARAM champion cards, one per benched record, each known by its
// champion, fewer where five would squeeze a card under its name line; `active`, `link` and
// `dimmed` hold for every card alike.
Grid {
    id: grid
    property KeyedListModel champions: null
    property bool active: true
    property bool link: true
    property bool dimmed: false
    // The width it is given: its columns follow from this, not from its own width while a
    // layout places it.
    property real room: 0
    // Names the cards "<name>.<champion id>".
    property string name: "aramCard"
    // The widest name line of the cards.
    readonly property real needed: {
        let most = 0
        for (let i = 0; i < cards.count; ++i) {
            const card = cards.itemAt(i) as AramCard
            if (card) most = Math.max(most, card.needed)
        }
        return most
    }
    readonly property real cell: Math.max(10, (room - (columns - 1) * columnSpacing) / columns)
    signal chosen(int champion)

    columns: PanelLayout.aramGridColumns(room, needed)
    columnSpacing: 12
    rowSpacing: 12

    Repeater {
        id: cards
        model: grid.champions
        AramCard {
            required property var model
            objectName: grid.name + "." + model.champion.id
            width: grid.cell
            champion: model
            active: grid.active
            link: grid.link
            dimmed: grid.dimmed
            onActivated: grid.chosen(model.champion.id)
        }
    }
}
