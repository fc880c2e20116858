pragma ComponentBehavior: Bound
// One lane of the running game: our player, the lane's item-gold chart, the enemy. `lane` is a
// lane record of the game part; `caption` shows the "lane gold" line (first row only).
import QtQuick
import QtQuick.Layouts
import Tovlin

RowLayout {
    id: root
    property var lane: ({})
    property bool caption: false
    property string laneGold

    readonly property bool hasChart: (root.lane.diff ?? null) !== null
    readonly property real barValue: root.hasChart ? GoldShare.of(root.lane.diff, root.lane.total) : 0

    spacing: 14

    LaneSide { id: ours; objectName: "laneOurs"; side: root.lane.ours ?? null; Layout.fillWidth: true; Layout.fillHeight: true }

    ColumnLayout {
        id: chart
        Layout.preferredWidth: 110
        Layout.maximumWidth: 110
        spacing: 6
        visible: true
        opacity: root.lane.lane ? 1 : 0
        Accessible.role: Accessible.StaticText
        Accessible.description: root.caption ? "" : root.laneGold

        PlainText {
            Layout.alignment: Qt.AlignHCenter
            text: (root.lane.lane ?? "").toUpperCase()
            font.family: Theme.labelFont.family
            font.pixelSize: Theme.labelFont.pixelSize
            font.bold: Theme.labelFont.bold
            font.letterSpacing: 0.8
            color: Theme.textSecondary
        }
        PlainText {
            visible: root.hasChart
            Layout.alignment: Qt.AlignHCenter
            text: root.lane.text ?? ""
            font: Theme.headingFont
            color: Theme.text
        }
        CenteredDeltaBar {
            visible: root.hasChart
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 80
            Layout.preferredHeight: 8
            value: root.barValue
            scale: 40
            Behavior on value { enabled: !Theme.reduced; NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        }
        PlainText {
            visible: root.hasChart && root.caption
            Layout.alignment: Qt.AlignHCenter
            text: root.laneGold
            font: Theme.captionFont
            color: Theme.textSecondary
        }
    }

    LaneSide { id: theirs; objectName: "laneTheirs"; side: root.lane.theirs ?? null; mirrored: true; Layout.fillWidth: true; Layout.fillHeight: true }
}
