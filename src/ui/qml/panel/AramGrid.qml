pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// Five equal columns of ARAM champion cards, one per benched record, each known by its
// champion; `active` and `link` hold for every card alike.
Grid {
    id: grid
    property KeyedListModel champions: null
    property bool active: true
    property bool link: true
    // Names the cards "<name>.<champion id>".
    property string name: "aramCard"
    readonly property real cell: Math.max(10, (width - 4 * columnSpacing) / 5)
    signal chosen(int champion)

    columns: 5
    columnSpacing: 12
    rowSpacing: 12

    Repeater {
        model: grid.champions
        AramCard {
            required property var model
            objectName: grid.name + "." + model.champion.id
            width: grid.cell
            champion: model
            active: grid.active
            link: grid.link
            onActivated: grid.chosen(model.champion.id)
        }
    }
}
