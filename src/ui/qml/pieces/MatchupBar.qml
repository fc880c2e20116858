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
    Accessible.role: Accessible.StaticText
    Accessible.name: ourName + " " + ourRate + ", " + theirName + " " + theirRate

    Icon { size: 40; round: true; source: root.ourIcon }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            PlainText { text: root.ourName; font: Theme.headlineFont; color: Theme.text }
            PlainText { text: root.ourRate; font: Theme.numberFont; color: Theme.tone(root.tone) }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
            PlainText { text: root.theirRate; font: Theme.numberFont; color: Theme.textSecondary }
            PlainText { text: root.theirName; font: Theme.headlineFont; color: Theme.text }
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
        size: 40
        round: true
        source: root.theirIcon
        Rectangle { anchors.fill: parent; radius: 20; color: "transparent"; border.width: 2; border.color: Theme.red }
    }
}
