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
    // while it arranges the row.
    property bool namesFit: true
    function fit() {
        namesFit = rateRow.width >= rateRow.implicitWidth + ourNameText.implicitWidth + theirNameText.implicitWidth
                   + 2 * rateRow.gap
    }
    Accessible.role: Accessible.StaticText
    Accessible.name: root.ourName + " " + root.ourRate + ", " + root.theirName + " " + root.theirRate

    Component.onCompleted: fit()

    Icon { objectName: "ourIcon"; size: 40; round: true; source: root.ourIcon }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        // Placed by hand: where the row is too short for the names beside the rates, the icons
        // stand for them.
        Item {
            id: rateRow
            readonly property real gap: 5
            Layout.fillWidth: true
            implicitWidth: ourRateText.implicitWidth + 8 + theirRateText.implicitWidth + 2 * gap
            implicitHeight: Math.max(ourNameText.implicitHeight, ourRateText.implicitHeight)
            onWidthChanged: root.fit()
            onImplicitWidthChanged: root.fit()
            PlainText {
                id: ourNameText
                objectName: "ourName"
                visible: root.namesFit
                anchors.verticalCenter: parent.verticalCenter
                text: root.ourName
                font: Theme.headlineFont
                color: Theme.text
                onImplicitWidthChanged: root.fit()
            }
            PlainText {
                id: ourRateText
                x: ourNameText.visible ? ourNameText.implicitWidth + rateRow.gap : 0
                anchors.verticalCenter: parent.verticalCenter
                text: root.ourRate
                font: Theme.numberFont
                color: Theme.tone(root.tone)
            }
            PlainText {
                id: theirNameText
                objectName: "theirName"
                visible: root.namesFit
                x: rateRow.width - implicitWidth
                anchors.verticalCenter: parent.verticalCenter
                text: root.theirName
                font: Theme.headlineFont
                color: Theme.text
                onImplicitWidthChanged: root.fit()
            }
            PlainText {
                id: theirRateText
                x: (theirNameText.visible ? theirNameText.x - rateRow.gap : rateRow.width) - implicitWidth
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
