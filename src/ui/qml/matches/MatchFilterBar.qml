pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The filters of the match list (a filters record): the queue, then the position, losses only,
// the coach pattern's and the chosen champion's chips that lift them, and the count at the end.
// On one line with the queue as segments where that fits, else the queue as a menu above the
// rest.
Item {
    id: bar
    property var filters: ({})
    signal run(string name, var fields)

    readonly property KeyedListModel queues: bar.filters.queues ?? null
    readonly property KeyedListModel positions: bar.filters.positions ?? null
    readonly property bool oneLine: queueSegments.implicitWidth + 14 + group.implicitWidth <= bar.width
    implicitHeight: grid.implicitHeight

    function chooseQueue(key) { bar.run("matchFilter", { key: "queue", value: key }) }

    GridLayout {
        id: grid
        width: bar.width
        columns: bar.oneLine ? 2 : 1
        columnSpacing: 14
        rowSpacing: 8

        Segments {
            id: queueSegments
            objectName: "queueSegments"
            visible: bar.oneLine
            options: bar.queues
            current: bar.filters.queue ?? ""
            onChosen: (key) => bar.chooseQueue(key)
        }
        MenuPicker {
            objectName: "queueMenu"
            visible: !bar.oneLine
            options: bar.queues
            current: bar.filters.queue ?? ""
            prefix: "queue_"
            onChosen: (key) => bar.chooseQueue(key)
        }
        RowLayout {
            id: group
            spacing: 14
            Layout.fillWidth: true
            MenuPicker {
                objectName: "positionMenu"
                options: bar.positions
                current: bar.filters.position ?? ""
                prefix: "position_"
                Accessible.name: bar.filters.positionTitle ?? ""
                onChosen: (key) => bar.run("matchFilter", { key: "position", value: key })
            }
            CheckLine {
                objectName: "lossesOnly"
                title: bar.filters.losses ?? ""
                checked: !!bar.filters.lossesOnly
                onToggled: (on) => bar.run("matchFilter", { key: "losses", on: on })
            }
            FilterChip {
                objectName: "coachFilter"
                visible: !!bar.filters.coach
                text: bar.filters.coach ?? ""
                onClicked: bar.run("matchFilter", { key: "coach" })
            }
            FilterChip {
                objectName: "championFilter"
                visible: !!bar.filters.champion
                text: bar.filters.champion ? bar.filters.champion.name : ""
                onClicked: bar.run("matchFilter", { key: "champion" })
            }
            Item { Layout.fillWidth: true }
            PlainText {
                objectName: "matchCount"
                text: bar.filters.count ?? ""
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }
    }
}
