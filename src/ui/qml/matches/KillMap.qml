pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The map of kills and deaths (a map record with the gold record's spots): the Rift picture
// with a green dot per kill and a red dot per death; with a recording a dot plays it from that
// moment.
ColumnLayout {
    id: root
    property var map: ({})
    property KeyedListModel kills: null
    property KeyedListModel deaths: null
    property bool playable: false
    property real side: 260
    signal playAt(real seconds)

    spacing: 8
    PlainText { text: root.map.title || ""; font: Theme.headlineFont; wrapMode: Text.Wrap; Layout.maximumWidth: root.side }
    Rectangle {
        objectName: "killMap"
        Layout.preferredWidth: root.side
        Layout.preferredHeight: root.side
        radius: 12
        color: Theme.well
        clip: true
        Image {
            anchors.fill: parent
            source: root.map.image ? "image://champion/icon/" + encodeURIComponent(root.map.image) : ""
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            opacity: 0.8
        }
        Repeater {
            model: root.kills
            Spot { required property var model; objectName: "killMark"; at: model; color: Theme.green }
        }
        Repeater {
            model: root.deaths
            Spot {
                id: death
                required property var model
                objectName: "deathMark"
                at: death.model
                color: "transparent"
                border.width: 0
                PlainText { anchors.centerIn: parent; text: "✕"; font.pixelSize: 12; font.weight: Font.Bold; color: Theme.red }
            }
        }
    }
    Flow {
        Layout.maximumWidth: root.side
        spacing: 12
        Repeater {
            model: root.map.legend || null
            PlainText { required property var model; text: model.title; font: Theme.captionFont; color: model.key === "death" ? Theme.red : Theme.green }
        }
    }

    component Spot: Rectangle {
        id: spot
        property var at: ({})
        width: 12; height: 12; radius: 6
        border.color: Theme.background
        border.width: 1
        // Map coordinates grow upwards.
        x: Math.max(0, Math.min(1, at.x)) * (root.side - width)
        y: (1 - Math.max(0, Math.min(1, at.y))) * (root.side - height)
        Accessible.role: Accessible.StaticText
        Accessible.name: GameTexts.clock(at.time)
        TapHandler { enabled: root.playable; onTapped: root.playAt(spot.at.time) }
    }
}
