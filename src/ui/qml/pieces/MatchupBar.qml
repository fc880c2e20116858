pragma ComponentBehavior: Bound
// Two champions with our win rate against theirs and a split bar; the opponent's icon wears a
// red ring. `ourRate` and `theirRate` are the formatted percentages, `tone` colours ours.
import QtQuick
import QtQuick.Layouts
import Tovlin

RowLayout {
    id: root
    property string ourName
    property url ourIcon
    property string theirName
    property url theirIcon
    property real winRate: 0.5
    property string ourRate
    property string theirRate
    property string tone: "muted"

    spacing: 12
    // Set after each change of the row's width or texts, never bound: the layout sets the width
    // while it arranges the row. Short of room, the names share what the rates leave.
    property real ourNameRoom: 0
    property real theirNameRoom: 0
    function fit() {
        const room = Math.max(0, rateRow.width - rateRow.implicitWidth)
        const ours = Math.ceil(ourNameWidth.advanceWidth)
        const theirs = Math.ceil(theirNameWidth.advanceWidth)
        ourNameRoom = Math.floor(Math.min(ours, Math.max(room / 2, room - theirs)))
        theirNameRoom = Math.floor(Math.min(theirs, Math.max(room / 2, room - ours)))
    }
    Component.onCompleted: fit()
    Accessible.role: Accessible.StaticText
    Accessible.name: root.ourName + " " + root.ourRate + ", " + root.theirName + " " + root.theirRate

    Icon { objectName: "ourIcon"; size: 40; round: true; source: root.ourIcon }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        // Placed by hand: where the row is too short for the names beside the rates, the names
        // share what is left and are cut at their ends.
        Item {
            id: rateRow
            readonly property real gap: 5
            onWidthChanged: root.fit()
            onImplicitWidthChanged: root.fit()
            Layout.fillWidth: true
            implicitWidth: ourRateText.implicitWidth + 8 + theirRateText.implicitWidth + 2 * gap
            // Apart from the names' cut layout, which follows the width.
            implicitHeight: Math.max(Math.ceil(nameLine.height), ourRateText.implicitHeight)
            FontMetrics { id: nameLine; font: Theme.headlineFont }
            TextMetrics { id: ourNameWidth; font: ourNameText.font; text: ourNameText.text; onAdvanceWidthChanged: root.fit() }
            TextMetrics { id: theirNameWidth; font: theirNameText.font; text: theirNameText.text; onAdvanceWidthChanged: root.fit() }
            PlainText {
                id: ourNameText
                objectName: "ourName"
                width: root.ourNameRoom
                anchors.verticalCenter: parent.verticalCenter
                text: root.ourName
                elide: Text.ElideRight
                font: Theme.headlineFont
                color: Theme.text
            }
            PlainText {
                id: ourRateText
                x: ourNameText.width + rateRow.gap
                anchors.verticalCenter: parent.verticalCenter
                text: root.ourRate
                font: Theme.numberFont
                color: Theme.tone(root.tone)
            }
            PlainText {
                id: theirNameText
                objectName: "theirName"
                width: root.theirNameRoom
                x: rateRow.width - width
                anchors.verticalCenter: parent.verticalCenter
                text: root.theirName
                elide: Text.ElideRight
                font: Theme.headlineFont
                color: Theme.text
            }
            PlainText {
                id: theirRateText
                x: theirNameText.x - rateRow.gap - implicitWidth
                anchors.verticalCenter: parent.verticalCenter
                text: root.theirRate
                font: Theme.numberFont
                color: Theme.textSecondary
            }
        }
        Item {
            id: bar
            Layout.fillWidth: true
            height: 8
            readonly property real ours: Math.max(0, (width - 2) * Math.min(Math.max(root.winRate, 0), 1))
            Rectangle { objectName: "ours"; width: bar.ours; height: 8; radius: 4; color: Theme.lavender }
            Rectangle { objectName: "theirs"; x: bar.ours + 2; width: Math.max(0, bar.width - bar.ours - 2); height: 8; radius: 4; color: Theme.line }
        }
    }

    Icon {
        objectName: "theirIcon"
        size: 40
        round: true
        source: root.theirIcon
        Rectangle { anchors.fill: parent; radius: 20; color: "transparent"; border.width: 2; border.color: Theme.red }
    }
}
