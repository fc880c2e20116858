pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import QtQuick.Layouts
import Tovlin

// The head of a champion's page: name and title, class chips, Ranked or ARAM, the lane chips,
// difficulty and the pick-list button, and on wide pages the statistics strip.
ColumnLayout {
    id: header
    // The chips' 11.5 points on the window's screen (a pixel size is whole).
    readonly property real smallPoints: Screen.logicalPixelDensity > 0 ? 11.5 * 72 / (Screen.logicalPixelDensity * 25.4) : 8.625
    objectName: "championHeader"
    property var page: ({})
    property var screen: null
    property bool wide: false

    spacing: 10

    // Name and title on one baseline.
    Row {
        spacing: 12
        PlainText {
            id: championName
            objectName: "championName"
            text: header.page.name || ""
            font.family: Theme.family
            font.pixelSize: header.wide ? 36 : 28
            font.weight: Font.Bold
            font.letterSpacing: -0.4
        }
        PlainText {
            objectName: "championTitle"
            y: championName.baselineOffset - baselineOffset
            width: Math.min(implicitWidth, Math.max(0, header.width - championName.width - 12))
            text: header.page.title || ""
            font.family: Theme.family
            font.pixelSize: header.wide ? 14 : 12
            color: Theme.textSecondary
            elide: Text.ElideRight
        }
    }
    // The chips in a row, vertically centred, 6 apart; where the line is short the next chips
    // go on to a second line, each whole. The 20-high chips are moved down to the middle of the
    // 24 of the mode picker's line.
    Flow {
        id: chipsRow
        objectName: "headerChips"
        Layout.fillWidth: true
        spacing: 6
        Repeater {
            model: header.wide ? header.page.roles || [] : []
            OutlinedChip {
                id: classChip
                required property string modelData
                objectName: "classChip"
                visible: header.wide
                transform: Translate { y: 2 }
                text: classChip.modelData
            }
        }
        Segmented {
            objectName: "modePicker"
            entries: header.page.modes || null
            current: header.page.mode || "ranked"
            onChosen: (key) => header.screen.run("championMode", { value: key })
        }
        Repeater {
            model: header.page.chips || null
            Rectangle {
                id: laneChip
                required property string lane
                required property string title
                required property int tier
                required property string tierText
                required property bool on
                required property string name
                required property int index
                readonly property real naturalWidth: laneText.implicitWidth + 5 + laneTier.implicitWidth + 16
                objectName: "laneChip." + lane
                visible: header.wide || on
                width: naturalWidth
                // 20 high, centred on the 24 of the mode picker beside it.
                height: 24
                color: "transparent"
                Rectangle {
                    objectName: "laneOutline"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 20
                    radius: height / 2
                    color: "transparent"
                    border.width: 1
                    border.color: laneChip.on ? Theme.lavender : Theme.line
                }
                Accessible.role: Accessible.Button
                Accessible.name: name
                Accessible.selected: on
                Accessible.onPressAction: laneChip.choose()
                function choose() { if (!laneChip.on) header.screen.run("championRole", { lane: laneChip.lane }) }
                Row {
                    id: laneRow
                    anchors.centerIn: parent
                    spacing: 5
                    PlainText {
                        id: laneText
                        objectName: "laneTitle"
                        anchors.verticalCenter: parent.verticalCenter
                        text: laneChip.title
                        font.family: Theme.family
                        font.pointSize: header.smallPoints
                        color: laneChip.on ? Theme.text : Theme.textSecondary
                    }
                    TierChip { id: laneTier; anchors.verticalCenter: parent.verticalCenter; tier: laneChip.tier; text: laneChip.tierText }
                }
                TapHandler { onTapped: laneChip.choose() }
            }
        }
        OutlinedChip {
            id: difficultyChip
            objectName: "difficulty"
            visible: header.wide && !!header.page.difficulty
            transform: Translate { y: 2 }
            text: header.page.difficulty || ""
            symbol: "chart.bar.fill"
            HoverHandler { id: difficultyHover }
            HelpTip { shown: difficultyHover.hovered && text.length > 0; text: header.page.difficultyHelp || "" }
        }
        Rectangle {
            id: listButton
            objectName: "pickListButton"
            readonly property var toggle: header.page.list || null
            readonly property bool usable: toggle !== null && toggle.enabled
            visible: header.wide && toggle !== null
            width: listLabel.implicitWidth + 16
            // 20 high, centred on the 24 of the mode picker beside it.
            height: 24
            color: "transparent"
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 20
                radius: height / 2
                color: "transparent"
                border.width: 1
                border.color: Theme.line
            }
            Accessible.role: Accessible.Button
            Accessible.name: listLabel.text
            Accessible.description: listButton.toggle && listButton.toggle.help ? listButton.toggle.help : ""
            PlainText {
                id: listLabel
                objectName: "pickListTitle"
                anchors.centerIn: parent
                text: listButton.toggle ? listButton.toggle.title : ""
                font.family: Theme.family
                font.pointSize: header.smallPoints
                font.weight: Font.DemiBold
                color: listButton.usable ? Theme.lavender : Theme.textFaint
            }
            HoverHandler { id: listHover }
            HelpTip { shown: listHover.hovered && listButton.toggle !== null && !!listButton.toggle.help; text: listButton.toggle && listButton.toggle.help ? listButton.toggle.help : "" }
            TapHandler {
                enabled: listButton.usable
                onTapped: header.screen.run("list", { key: listButton.toggle.on ? "remove" : "add", champion: header.page.id, lane: listButton.toggle.lane })
            }
        }
    }
    // Statistics strip: one top-aligned row in a positioner, not a layout, so cells made while
    // the strip is hidden (a narrow page) stand in their places once it shows. Values are never
    // cut: where the line is short the last cells go on to a second row.
    Item {
        id: statsLine
        objectName: "statsStripLine"
        visible: header.wide && (header.page.stats ? header.page.stats.count > 0 : false)
        Layout.fillWidth: true
        Layout.topMargin: 12
        implicitHeight: statsRow.height
        Flow {
            id: statsRow
            objectName: "statsStrip"
            width: parent.width
            spacing: 30
            Repeater {
                model: header.page.stats || null
                Column {
                    id: stat
                    required property int index
                    required property string value
                    required property string caption
                    required property var bar
                    required property var tone
                    // The two rate cells stand in frames of 120 and 110; the others take their own width.
                    readonly property real frame: stat.bar === null ? 0 : stat.index === 0 ? 120 : 110
                    width: Math.max(frame, valueText.implicitWidth, captionText.implicitWidth)
                    spacing: 2
                    PlainText { id: valueText; objectName: "statValue"; text: stat.value; font: Theme.bigNumberFont; color: Theme.text }
                    PlainText { id: captionText; objectName: "statCaption"; text: stat.caption; font: Theme.captionFont; color: Theme.textSecondary }
                    Item { width: 1; height: 1; visible: stat.bar !== null }
                    RateFill {
                        visible: stat.bar !== null
                        width: stat.frame
                        implicitHeight: stat.tone ? 3 : 2
                        fill: stat.bar || 0
                        fillColor: stat.tone ? Theme.tone(stat.tone) : Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.5)
                    }
                }
            }
        }
    }
}
