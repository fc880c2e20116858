pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The filters of the match list (a filters record): queue, position, losses only, the chosen
// champion and the coach pattern's set of games, each with a way back, and the count.
Flow {
    id: bar
    property var filters: ({})
    signal run(string name, var fields)
    spacing: 8

    Repeater {
        model: bar.filters.queues || null
        ChipButton {
            id: queue
            required property string key
            required property string title
            objectName: "queue_" + key
            text: title
            on: bar.filters.queue === key
            onClicked: bar.run("matchFilter", { key: "queue", value: queue.key })
        }
    }
    Item { width: 8; height: 28 }
    PlainText { height: 28; verticalAlignment: Text.AlignVCenter; text: bar.filters.positionTitle || ""; font: Theme.captionFont; color: Theme.textSecondary }
    Repeater {
        model: bar.filters.positions || null
        ChipButton {
            id: position
            required property string key
            required property string title
            objectName: "position_" + key
            text: title
            on: bar.filters.position === key
            onClicked: bar.run("matchFilter", { key: "position", value: position.key })
        }
    }
    Item { width: 8; height: 28 }
    ChipButton {
        objectName: "lossesOnly"
        text: bar.filters.losses || ""
        on: !!bar.filters.lossesOnly
        onClicked: bar.run("matchFilter", { key: "losses", on: !bar.filters.lossesOnly })
    }
    ChipButton {
        objectName: "championFilter"
        visible: !!bar.filters.champion
        text: bar.filters.champion ? bar.filters.champion.name + "  ✕" : ""
        on: true
        onClicked: bar.run("matchFilter", { key: "champion" })
    }
    ChipButton {
        objectName: "coachFilter"
        visible: !!bar.filters.coach
        text: bar.filters.coach ? bar.filters.coach + "  ✕" : ""
        on: true
        onClicked: bar.run("matchFilter", { key: "coach" })
    }
    PlainText {
        objectName: "matchCount"
        height: 28
        verticalAlignment: Text.AlignVCenter
        text: bar.filters.count || ""
        font: Theme.captionFont
        color: Theme.textSecondary
    }
}
