pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// Up to five equal columns of ARAM champion cards, one per benched record, each known by its
// champion; fewer columns where five cards would be too narrow to read. `active`, `link` and
// `dimmed` hold for every card alike.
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
    signal chosen(int champion)

    columns: PanelLayout.aramGridColumns(room)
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
