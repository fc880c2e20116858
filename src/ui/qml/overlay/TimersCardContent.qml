pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The timers card: the objectives heading with the game clock and one row per objective
// timer, then the gold heading with the lane and team gold difference. `timers` is the card
// as the overlay host gives it (its sample rows in layout mode); each section shows only when
// its setting is on and it has rows.
OverlayCard {
    id: card
    objectName: "overlayTimersCard"
    property var timers: ({})
    readonly property bool showTimers: card.timers.showTimers === true
    readonly property bool showGold: card.timers.showGold === true

    implicitWidth: 300

    Column {
        width: parent.width
        spacing: 8

        Item {
            objectName: "timersHeader"
            visible: card.showTimers
            width: parent.width
            height: Math.max(objectivesHeading.implicitHeight, clock.implicitHeight)
            CardHeading {
                id: objectivesHeading
                objectName: "objectivesHeading"
                text: card.timers.heading ?? ""
                y: clock.visible ? clock.baselineOffset - objectivesHeading.baselineOffset : 0
            }
            PlainText {
                id: clock
                objectName: "gameClock"
                visible: text.length > 0
                anchors.right: parent.right
                text: card.timers.clock ?? ""
                font.pixelSize: 12
                color: Theme.textSecondary
            }
        }
        Repeater {
            model: card.showTimers ? card.timers.objectives : null
            RowLayout {
                id: objective
                objectName: "objectiveRow"
                required property var modelData
                width: parent.width
                spacing: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: [objective.modelData.name, objective.modelData.side, objective.modelData.time].filter((t) => t.length > 0).join(", ")
                // The symbol font's glyph, or the drawn crown of Baron, centred in 16.
                Item {
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: symbol.implicitHeight
                    MarkSymbol {
                        id: symbol
                        objectName: "objectiveSymbol"
                        anchors.centerIn: parent
                        symbol: ObjectiveSymbol.of(objective.modelData.kind)
                        pixelSize: 12
                        color: Theme.textSecondary
                        Accessible.ignored: true
                    }
                }
                // Its full width from the metrics: an elided text's implicit width follows the
                // elision in a layout.
                TextMetrics { id: nameWidth; font: name.font; text: name.text }
                PlainText {
                    id: name
                    objectName: "objectiveName"
                    text: objective.modelData.name
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.text
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(nameWidth.advanceWidth)
                    Layout.maximumWidth: Math.ceil(nameWidth.advanceWidth)
                }
                // The side, in a capsule outline.
                Rectangle {
                    objectName: "objectiveSide"
                    visible: objective.modelData.side.length > 0
                    implicitWidth: side.implicitWidth + 12
                    implicitHeight: side.implicitHeight + 2
                    radius: height / 2
                    color: "transparent"
                    border.width: 1
                    border.color: Theme.line
                    PlainText {
                        id: side
                        anchors.centerIn: parent
                        text: objective.modelData.side
                        font.pixelSize: 12
                        color: Theme.textSecondary
                    }
                }
                Item { Layout.fillWidth: true; Layout.minimumWidth: 6; Layout.preferredWidth: 6 }
                PlainText {
                    objectName: "objectiveTime"
                    text: objective.modelData.time
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
            }
        }

        CardHeading {
            objectName: "goldHeading"
            visible: card.showGold
            text: card.timers.goldHeading ?? ""
            topPadding: card.timers.goldPadding ?? 0
        }
        Repeater {
            model: card.showGold ? card.timers.gold : null
            RowLayout {
                id: gold
                objectName: "goldRow"
                required property var modelData
                width: parent.width
                spacing: 10
                Accessible.role: Accessible.StaticText
                Accessible.name: gold.modelData.label + ", " + gold.modelData.text
                PlainText {
                    text: gold.modelData.label
                    font: Theme.captionFont
                    color: Theme.textSecondary
                    elide: Text.ElideRight
                    Layout.preferredWidth: 52
                }
                CenteredDeltaBar {
                    objectName: "goldBar"
                    Layout.preferredWidth: 140
                    Layout.preferredHeight: 8
                    scale: 70
                    value: GoldShare.of(gold.modelData.diff, gold.modelData.total)
                }
                Item { Layout.fillWidth: true; Layout.minimumWidth: 4; Layout.preferredWidth: 4 }
                PlainText {
                    objectName: "goldNumber"
                    text: gold.modelData.text
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.text
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    horizontalAlignment: Text.AlignRight
                    Layout.fillWidth: true
                    Layout.preferredWidth: implicitWidth
                    Layout.maximumWidth: implicitWidth
                }
            }
        }
    }
}
