pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// Five equal columns of ARAM champion cards, one per benched record, each known by its
// champion, at every width (a narrow card stacks its lines or shows its picture alone);
// `active`, `link` and `dimmed` hold for every card alike.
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
    // The widest name line of the cards: every card takes the form the widest allows, so a row
    // keeps one look and one height.
    readonly property real needed: {
        let most = 0
        for (let i = 0; i < cards.count; ++i) {
            const card = cards.itemAt(i) as AramCard
            if (card) most = Math.max(most, card.needed)
        }
        return most
    }
    readonly property string form: PanelLayout.aramCardForm(cell, needed)
    signal chosen(int champion)

    columns: 5
    columnSpacing: 12
    rowSpacing: 12

    Repeater {
        id: cards
        model: grid.champions
        AramCard {
            required property var model
            objectName: grid.name + "." + model.champion.id
            width: grid.cell
            form: grid.form
            champion: model
            active: grid.active
            link: grid.link
            dimmed: grid.dimmed
            onActivated: grid.chosen(model.champion.id)
        }
    }
}
