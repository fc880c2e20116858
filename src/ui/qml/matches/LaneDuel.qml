pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The lane duel (a duel record): the title with the lane opponent's icon and name, then one
// card per checked minute with the CS, gold and experience leads as signed texts over their
// labels, green when ahead, red when behind and plain at 0. The cards wrap at `room` (its own
// width unless given).
Column {
    id: root
    property var duel: ({})
    property real room: 0
    spacing: 8
    topPadding: 6

    RowLayout {
        spacing: 8
        PlainText { text: root.duel.title || ""; font: Theme.headlineFont }
        Icon {
            objectName: "duelOpponentIcon"
            visible: !!root.duel.opponent
            size: 20
            round: true
            source: root.duel.opponent && root.duel.opponent.icon ? root.duel.opponent.icon : ""
        }
        PlainText {
            visible: !!root.duel.opponent
            text: root.duel.opponent ? root.duel.opponent.name : ""
            font.pixelSize: Theme.calloutFont.pixelSize
            color: Theme.textSecondary
        }
    }
    // One row, as a positioner: its cards come and go with the game.
    Flow {
        objectName: "duelCards"
        width: root.room > 0 ? root.room : root.width
        spacing: 12
        Repeater {
            model: root.duel.rows || null
            Item {
                id: card
                required property var model
                readonly property var leads: [card.model.cs, card.model.gold, card.model.xp]
                readonly property var texts: card.model.text || []
                objectName: "duelCard"
                implicitWidth: cells.implicitWidth + 24
                implicitHeight: cells.implicitHeight + 16
                width: implicitWidth
                height: implicitHeight
                Panel {
                    anchors.fill: parent
                    cornerRadius: 8
                }
                RowLayout {
                    id: cells
                    x: 12
                    y: 8
                    spacing: 14
                    PlainText {
                        objectName: "duelMinute"
                        Layout.alignment: Qt.AlignVCenter
                        text: card.model.minute + "'"
                        font.pixelSize: 20
                        font.weight: Font.Bold
                        color: Theme.textSecondary
                    }
                    Repeater {
                        model: 3
                        Column {
                            id: value
                            required property int index
                            readonly property var lead: card.leads[value.index]
                            Layout.alignment: Qt.AlignVCenter
                            spacing: 1
                            PlainText {
                                objectName: "duelValue"
                                text: card.texts[value.index] || ""
                                font.pixelSize: Theme.calloutFont.pixelSize
                                font.weight: Font.Bold
                                color: value.lead >= 1 ? Theme.green : (value.lead < 0 ? Theme.red : Theme.text)
                            }
                            PlainText {
                                text: root.duel.labels && root.duel.labels.length > value.index ? root.duel.labels[value.index] : ""
                                font: Theme.captionFont
                                color: Theme.textSecondary
                            }
                        }
                    }
                }
            }
        }
    }
}
