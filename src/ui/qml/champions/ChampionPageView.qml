import QtQuick
import QtQuick.Layouts
import Tovlin

// One champion's page: the header (name and title, class chips, Ranked or ARAM, the lane
// chips, difficulty, the pick-list button), the statistics strip on wide pages, the tab strip
// with this patch's changes, and the chosen tab's body.
ColumnLayout {
    id: pageView
    objectName: "championPage"
    property var page: ({})
    property var screen: null
    // The whole screen's width decides the arrangement.
    property real screenWidth: 0
    property bool grid: false
    readonly property bool wide: ChampionLayout.wide(screenWidth)
    readonly property real side: wide ? 28 : 16
    readonly property string tab: page.tab || "abilities"

    spacing: 0

    // Header.
    ColumnLayout {
        objectName: "championHeader"
        Layout.fillWidth: true
        Layout.leftMargin: pageView.side
        Layout.rightMargin: pageView.side
        Layout.topMargin: pageView.wide ? 28 : 16
        spacing: 10
        RowLayout {
            spacing: 12
            PlainText {
                objectName: "championName"
                text: pageView.page.name || ""
                font.family: Theme.family
                font.pixelSize: pageView.wide ? 36 : 28
                font.weight: Font.Bold
            }
            PlainText {
                text: pageView.page.title || ""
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
                model: pageView.wide ? pageView.page.roles || [] : []
                OutlinedChip { required property string modelData; text: modelData }
            }
            Segmented {
                objectName: "modePicker"
                entries: pageView.page.modes || null
                current: pageView.page.mode || "ranked"
                onChosen: (key) => pageView.screen.run("championMode", { value: key })
            }
            Repeater {
                model: pageView.page.chips || null
                Rectangle {
                    id: laneChip
                    required property string lane
                    required property string title
                    required property int tier
                    required property string tierText
                    required property bool on
                    objectName: "laneChip." + lane
                    visible: pageView.wide || on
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
                    TapHandler { onTapped: if (!laneChip.on) pageView.screen.run("championRole", { lane: laneChip.lane }) }
                }
            }
            OutlinedChip {
                objectName: "difficulty"
                visible: pageView.wide && !!pageView.page.difficulty
                text: pageView.page.difficulty || ""
                HoverHandler { id: difficultyHover }
                HelpTip { shown: difficultyHover.hovered && !!pageView.page.difficultyHelp; text: pageView.page.difficultyHelp || "" }
            }
            Rectangle {
                id: listButton
                objectName: "pickListButton"
                readonly property var toggle: pageView.page.list || null
                visible: pageView.wide && !!toggle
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
                HelpTip { shown: listHover.hovered && !!listButton.toggle && !!listButton.toggle.help; text: listButton.toggle && listButton.toggle.help ? listButton.toggle.help : "" }
                TapHandler {
                    enabled: !!listButton.toggle && listButton.toggle.enabled
                    onTapped: pageView.screen.run("list", { key: listButton.toggle.on ? "remove" : "add", champion: pageView.page.id, lane: listButton.toggle.lane })
                }
            }
        }
        // Statistics strip.
        RowLayout {
            objectName: "statsStrip"
            visible: pageView.wide && (pageView.page.stats ? pageView.page.stats.count > 0 : false)
            Layout.topMargin: 6
            Layout.bottomMargin: 10
            spacing: 28
            Repeater {
                model: pageView.page.stats || null
                ColumnLayout {
                    id: stat
                    required property string value
                    required property string caption
                    required property var bar
                    required property var tone
                    spacing: 3
                    PlainText { text: stat.value; font: Theme.numberFont; color: stat.tone ? Theme.tone(stat.tone) : Theme.text }
                    PlainText { text: stat.caption; font: Theme.captionFont; color: Theme.textSecondary }
                    RateFill {
                        visible: stat.bar !== null && stat.bar !== undefined
                        Layout.preferredWidth: 90
                        fill: stat.bar || 0
                        fillColor: stat.tone ? Theme.tone(stat.tone) : Theme.lavender
                    }
                }
            }
        }
    }

    ChampionTabStrip {
        Layout.fillWidth: true
        Layout.topMargin: 8
        page: pageView.page
        screen: pageView.screen
        screenWidth: pageView.screenWidth
        side: pageView.side
    }

    // The chosen tab's body; only that one exists.
    Loader {
        id: body
        objectName: "tabBody." + pageView.tab
        Layout.fillWidth: true
        Layout.topMargin: pageView.tab === "abilities" ? 0 : 20
        Layout.leftMargin: pageView.tab === "abilities" ? 0 : pageView.tab === "skins" ? 28 : pageView.side
        Layout.rightMargin: Layout.leftMargin
        Layout.bottomMargin: 20
        sourceComponent: {
            switch (pageView.tab) {
            case "abilities": return abilities
            case "build": return build
            case "matchups": return matchups
            case "synergies": return synergies
            case "augments": return augments
            default: return skins
            }
        }
    }

    Component {
        id: abilities
        AbilitiesTab { page: pageView.page; screen: pageView.screen; screenWidth: pageView.screenWidth; grid: pageView.grid }
    }
    Component {
        id: build
        BuildTab { page: pageView.page; screen: pageView.screen; screenWidth: pageView.screenWidth; grid: pageView.grid }
    }
    Component {
        id: matchups
        MatchupsTab { page: pageView.page; screen: pageView.screen; screenWidth: pageView.screenWidth; grid: pageView.grid }
    }
    Component {
        id: synergies
        SynergiesTab { page: pageView.page; screen: pageView.screen }
    }
    Component {
        id: augments
        AugmentsTab { page: pageView.page; screen: pageView.screen; screenWidth: pageView.screenWidth }
    }
    Component {
        id: skins
        SkinsTab { page: pageView.page; screen: pageView.screen; screenWidth: pageView.screenWidth }
    }
}
