pragma ComponentBehavior: Bound
// Two champions with our win rate against theirs and a split bar; the opponent's icon wears a
// red ring. `ourRate` and `theirRate` are the formatted percentages, `tone` colours ours.
import QtQuick
import Tovlin

// Placed by bindings and anchors, not a layout: the rates' height follows the width (`fit`),
// and a row layout kept the arrangement of the height they had while it arranged them.
Item {
    id: root
    property string ourName
    property url ourIcon
    property string theirName
    property url theirIcon
    property real winRate: 0.5
    property string ourRate
    property string theirRate
    property string tone: "muted"

    readonly property real spacing: 12
    implicitWidth: 2 * (40 + spacing) + rates.implicitWidth
    implicitHeight: Math.max(40, rates.implicitHeight)
    // Set after each change of the row's width or texts, never bound (the names' widths and the
    // row's room read each other). Short of room, the names share what the rates leave, cut at
    // their ends; where that would leave them less than a few letters, they take a line of their
    // own over the rates.
    property real ourNameRoom: 0
    property real theirNameRoom: 0
    property bool namesOwnLine: false
    readonly property real leastName: 36
    function fit() {
        const ours = Math.ceil(ourNameWidth.advanceWidth)
        const theirs = Math.ceil(theirNameWidth.advanceWidth)
        const beside = Math.max(0, rateRow.width - rateRow.implicitWidth)
        namesOwnLine = beside < Math.min(ours, leastName) + Math.min(theirs, leastName)
        const room = namesOwnLine ? Math.max(0, rateRow.width - 8) : beside
        ourNameRoom = Math.floor(Math.min(ours, Math.max(room / 2, room - theirs)))
        theirNameRoom = Math.floor(Math.min(theirs, Math.max(room / 2, room - ours)))
    }
    Component.onCompleted: fit()
    Accessible.role: Accessible.StaticText
    Accessible.name: root.ourName + " " + root.ourRate + ", " + root.theirName + " " + root.theirRate

    Icon { objectName: "ourIcon"; y: (root.height - height) / 2; size: 40; round: true; source: root.ourIcon }

    // The rates over the bar, 8 apart.
    Item {
        id: rates
        x: 40 + root.spacing
        y: (root.height - height) / 2
        width: Math.max(0, root.width - 2 * (40 + root.spacing))
        height: implicitHeight
        implicitWidth: rateRow.implicitWidth
        implicitHeight: rateRow.implicitHeight + 8 + bar.height
        Item {
            id: rateRow
            readonly property real gap: 5
            onWidthChanged: root.fit()
            onImplicitWidthChanged: root.fit()
            width: rates.width
            height: implicitHeight
            implicitWidth: ourRateText.implicitWidth + 8 + theirRateText.implicitWidth + 2 * gap
            // Apart from the names' cut layout, which follows the width.
            readonly property real nameHeight: Math.ceil(nameLine.height)
            readonly property real rateY: root.namesOwnLine ? nameHeight + 2 : (height - ourRateText.implicitHeight) / 2
            implicitHeight: root.namesOwnLine ? nameHeight + 2 + ourRateText.implicitHeight
                                              : Math.max(nameHeight, ourRateText.implicitHeight)
            FontMetrics { id: nameLine; font: Theme.headlineFont }
            TextMetrics { id: ourNameWidth; font: ourNameText.font; text: ourNameText.text; onAdvanceWidthChanged: root.fit() }
            TextMetrics { id: theirNameWidth; font: theirNameText.font; text: theirNameText.text; onAdvanceWidthChanged: root.fit() }
            PlainText {
                id: ourNameText
                objectName: "ourName"
                width: root.ourNameRoom
                y: root.namesOwnLine ? 0 : (rateRow.height - height) / 2
                text: root.ourName
                elide: Text.ElideRight
                font: Theme.headlineFont
                color: Theme.text
            }
            PlainText {
                id: ourRateText
                objectName: "ourRate"
                x: root.namesOwnLine ? 0 : ourNameText.width + rateRow.gap
                y: rateRow.rateY
                text: root.ourRate
                font: Theme.numberFont
                color: Theme.tone(root.tone)
            }
            PlainText {
                id: theirNameText
                objectName: "theirName"
                width: root.theirNameRoom
                anchors.right: parent.right
                y: root.namesOwnLine ? 0 : (rateRow.height - height) / 2
                text: root.theirName
                elide: Text.ElideRight
                font: Theme.headlineFont
                color: Theme.text
            }
            PlainText {
                id: theirRateText
                objectName: "theirRate"
                anchors.right: root.namesOwnLine ? parent.right : theirNameText.left
                anchors.rightMargin: root.namesOwnLine ? 0 : rateRow.gap
                y: rateRow.rateY
                text: root.theirRate
                font: Theme.numberFont
                color: Theme.textSecondary
            }
        }
        Item {
            id: bar
            y: rateRow.height + 8
            width: rates.width
            height: 8
            readonly property real ours: Math.max(0, (width - 2) * Math.min(Math.max(root.winRate, 0), 1))
            Rectangle { objectName: "ours"; width: bar.ours; height: 8; radius: 4; color: Theme.lavender }
            Rectangle { objectName: "theirs"; x: bar.ours + 2; width: Math.max(0, bar.width - bar.ours - 2); height: 8; radius: 4; color: Theme.line }
        }
    }

    Icon {
        objectName: "theirIcon"
        anchors.right: parent.right
        y: (root.height - height) / 2
        size: 40
        round: true
        source: root.theirIcon
        Rectangle { anchors.fill: parent; radius: 20; color: "transparent"; border.width: 2; border.color: Theme.red }
    }
}
