pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The head of a champion's page: name and title, class chips, Ranked or ARAM, the lane chips,
// difficulty and the pick-list button, and on wide pages the statistics strip.
ColumnLayout {
    id: header
    objectName: "championHeader"
    property var page: ({})
    property var screen: null
    property bool wide: false

    spacing: 10
    RowLayout {
        spacing: 12
        PlainText {
            objectName: "championName"
            text: header.page.name || ""
            font.family: Theme.family
            font.pixelSize: header.wide ? 36 : 28
            font.weight: Font.Bold
        }
        PlainText {
            text: header.page.title || ""
            font: Theme.headingFont
            color: Theme.textSecondary
            Layout.alignment: Qt.AlignBottom
            Layout.bottomMargin: 5
        }
    }
    Flow {
        objectName: "headerChips"
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: header.wide ? header.page.roles || [] : []
            OutlinedChip { required property string modelData; text: modelData }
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
                objectName: "laneChip." + lane
                visible: header.wide || on
                width: laneRow.implicitWidth + 16
                height: 24
                radius: 12
                color: on ? Theme.lavenderDeep : "transparent"
                border.width: 1
                border.color: on ? Theme.lavender : Theme.line
                Accessible.role: Accessible.Button
                Accessible.name: title
                Accessible.selected: on
                RowLayout {
                    id: laneRow
                    anchors.centerIn: parent
                    spacing: 6
                    PlainText { text: laneChip.title; font.pixelSize: 12; color: laneChip.on ? Theme.text : Theme.textSecondary }
                    TierChip { tier: laneChip.tier; text: laneChip.tierText }
                }
                TapHandler { onTapped: if (!laneChip.on) header.screen.run("championRole", { lane: laneChip.lane }) }
            }
        }
        OutlinedChip {
            objectName: "difficulty"
            visible: header.wide && !!header.page.difficulty
            text: header.page.difficulty || ""
            HoverHandler { id: difficultyHover }
            HelpTip { shown: difficultyHover.hovered && !!header.page.difficultyHelp; text: header.page.difficultyHelp || "" }
        }
        Rectangle {
            id: listButton
            objectName: "pickListButton"
            readonly property var toggle: header.page.list || null
            visible: header.wide && toggle !== null
            width: listLabel.implicitWidth + 18
            height: 24
            radius: 12
            opacity: toggle && toggle.enabled ? 1 : 0.45
            color: toggle && toggle.on ? Theme.lavenderDeep : Theme.well
            border.width: 1
            border.color: Theme.line
            Accessible.role: Accessible.Button
            Accessible.name: listLabel.text
            PlainText { id: listLabel; anchors.centerIn: parent; text: listButton.toggle ? listButton.toggle.title : ""; font.pixelSize: 12; color: Theme.lavender }
            HoverHandler { id: listHover }
            HelpTip { shown: listHover.hovered && listButton.toggle !== null && !!listButton.toggle.help; text: listButton.toggle && listButton.toggle.help ? listButton.toggle.help : "" }
            TapHandler {
                enabled: listButton.toggle !== null && listButton.toggle.enabled
                onTapped: header.screen.run("list", { key: listButton.toggle.on ? "remove" : "add", champion: header.page.id, lane: listButton.toggle.lane })
            }
        }
    }
    // Statistics strip: positioners, not layouts, so cells made while the strip is hidden (a
    // narrow page) stand in their places once it shows; the cells go on a second line where
    // the page is too narrow for four.
    Flow {
        objectName: "statsStrip"
        visible: header.wide && (header.page.stats ? header.page.stats.count > 0 : false)
        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.bottomMargin: 10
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
                width: Math.max(implicitWidth, frame)
                spacing: 2
                PlainText { objectName: "statValue"; text: stat.value; font: Theme.bigNumberFont; color: Theme.text }
                PlainText { text: stat.caption; font: Theme.captionFont; color: Theme.textSecondary }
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
