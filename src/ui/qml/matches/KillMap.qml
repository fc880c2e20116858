pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The map of kills and deaths (a map record with the gold record's spots): the Rift picture
// with a green dot per kill and a red cross per death, each telling its game time on hover,
// and the legend with both counts. A spot's x and y count from the picture's left and top edges.
ColumnLayout {
    id: root
    property var map: ({})
    property KeyedListModel kills: null
    property KeyedListModel deaths: null
    property real side: 260

    spacing: 8
    PlainText { text: root.map.title || ""; font: Theme.headlineFont; wrapMode: Text.Wrap; Layout.maximumWidth: root.side }
    Rectangle {
        id: square
        objectName: "killMap"
        Layout.preferredWidth: root.side
        Layout.preferredHeight: root.side
        radius: 8
        color: Theme.card
        clip: true
        // While it loads, or when it cannot be had, the square's plain ground stands in.
        RoundedPicture {
            id: picture
            objectName: "mapPicture"
            anchors.fill: parent
            radius: square.radius
            visible: status === RoundedPicture.Ready
            source: root.map.image ? "image://champion/icon/" + encodeURIComponent(root.map.image) : ""
            opacity: 0.75
        }
        Repeater {
            model: root.kills
            Spot {
                id: kill
                required property var model
                objectName: "killMark"
                at: kill.model
                word: root.map.kill || ""
                Rectangle {
                    anchors.centerIn: parent
                    width: 12; height: 12; radius: 6
                    color: Theme.green
                    border.color: Theme.surface
                    border.width: 1.5
                }
            }
        }
        // The crosses' soft dark shadows, one canvas for them all.
        MarkShadows {
            id: deathShadows
            objectName: "deathShadows"
            anchors.fill: parent
            marks: deathMarks
            radius: 1.5
        }
        Repeater {
            id: deathMarks
            model: root.deaths
            Spot {
                id: death
                required property var model
                readonly property MarkSymbol mark: cross
                objectName: "deathMark"
                at: death.model
                word: root.map.death || ""
                onXChanged: deathShadows.refresh()
                onYChanged: deathShadows.refresh()
                MarkSymbol {
                    id: cross
                    objectName: "deathCross"
                    anchors.centerIn: parent
                    symbol: "xmark"
                    pixelSize: 13
                    weight: Font.Black
                    color: Theme.red
                }
            }
        }
    }
    Row {
        spacing: 14
        Repeater {
            model: root.map.legend || null
            Row {
                id: entry
                required property var model
                readonly property bool death: entry.model.key === "death"
                readonly property color tone: entry.death ? Theme.red : Theme.green
                spacing: 4
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Icons.glyph(entry.death ? "xmark" : "circle.fill")
                    font.family: Icons.family
                    font.pixelSize: 11
                    color: entry.tone
                }
                PlainText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.model.title
                    font: Theme.badgeFont
                    color: entry.tone
                }
            }
        }
    }

    // A 12-point square centred on its spot; its help is the marker's word and the game time.
    component Spot: Item {
        id: spot
        property var at: ({})
        property string word
        readonly property string help: spot.word + " " + GameTexts.clock(spot.at.time)
        width: 12; height: 12
        x: Math.max(0, Math.min(1, spot.at.x)) * root.side - width / 2
        y: Math.max(0, Math.min(1, spot.at.y)) * root.side - height / 2
        Accessible.role: Accessible.StaticText
        Accessible.name: spot.help
        HoverHandler { id: spotHover }
        HelpTip { shown: spotHover.hovered; text: spot.help }
    }
}
