pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A champion's build drawn large (a hero: a build page record `page`, the width `width` it
// lays out for, and `current` when it is the build of the player's pick in champion select):
// the apply card for the current pick, then the matchups, the runes with the skill order and
// the build, side by side in the hero's columns, one above the other under 900.
ColumnLayout {
    id: hero
    objectName: "heroView"
    property var page: ({})
    property real layoutWidth: width
    property bool current: false
    property var panel: null
    readonly property var columns: PanelLayout.heroColumns(layoutWidth)
    readonly property var build: page.build ?? null
    readonly property var apply: page.apply ?? null

    spacing: 12

    function fixed(size) { return hero.columns.narrow ? -1 : size }

    Card {
        objectName: "heroApply"
        visible: hero.current && !!hero.apply?.button
        Layout.fillWidth: true
        // As wide as its place: the button asks for no width of the card.
        implicitWidth: 0
        PrimaryButton {
            Layout.fillWidth: true
            Layout.maximumWidth: 220
            text: hero.apply?.button ?? ""
            enabled: !!hero.apply && hero.apply.state !== "applying"
            onClicked: if (hero.panel) hero.panel.run("apply")
        }
    }

    GridLayout {
        objectName: "heroColumns"
        Layout.fillWidth: true
        columns: hero.columns.narrow ? 1 : hero.columns.wide ? 4 : 3
        columnSpacing: 14
        rowSpacing: 14

        Card {
            spacing: 20
            Layout.alignment: Qt.AlignTop
            Layout.fillHeight: true
            objectName: "heroMatchups"
            Layout.preferredWidth: hero.fixed(hero.columns.matchups)
            Layout.fillWidth: hero.columns.narrow
            MatchupList { Layout.fillWidth: true; list: hero.page.hard ?? null }
            MatchupList { Layout.fillWidth: true; list: hero.page.easy ?? null }
        }
        Card {
            spacing: 20
            Layout.alignment: Qt.AlignTop
            Layout.fillHeight: true
            objectName: "heroRunes"
            Layout.preferredWidth: hero.columns.wide ? hero.columns.runes : -1
            Layout.fillWidth: !hero.columns.wide
            RunePage { build: hero.build }
            SkillLevels {
                visible: !hero.columns.wide
                Layout.fillWidth: true
                build: hero.build
                levels: hero.columns.levels
            }
        }
        Card {
            spacing: 20
            Layout.alignment: Qt.AlignTop
            Layout.fillHeight: true
            objectName: "heroSkills"
            visible: hero.columns.wide
            Layout.preferredWidth: hero.columns.skills
            SkillLevels {
                Layout.fillWidth: true
                build: hero.build
                levels: hero.columns.levels
            }
        }
        Card {
            spacing: 20
            Layout.alignment: Qt.AlignTop
            Layout.fillHeight: true
            objectName: "heroBuild"
            Layout.preferredWidth: hero.fixed(hero.columns.build)
            Layout.fillWidth: hero.columns.narrow
            BuildPreview { build: hero.build; starter: true; runes: false }
        }
    }
}
