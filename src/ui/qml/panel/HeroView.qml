pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A champion's build drawn large (a hero: a build page record `page` and the width it lays out
// for): the apply card (the apply bar), which the page has only while its build is that of the
// player's pick in champion select, then the matchups, the runes with the skill order and the
// build, side by side in the hero's columns, one above the other under 900.
ColumnLayout {
    id: hero
    objectName: "heroView"
    property var page: ({})
    property real layoutWidth: width
    property var panel: null
    readonly property var columns: PanelLayout.heroColumns(layoutWidth)
    readonly property var build: page.build ?? null
    readonly property var apply: page.apply ?? null

    spacing: 12

    function fixed(size) { return hero.columns.narrow ? -1 : size }

    // The card's ground with the bar placed by hand in its padding: made while hidden, a layout
    // inside the card kept the bar at no width and no height once the card was shown.
    Item {
        objectName: "heroApply"
        visible: hero.apply !== null
        Layout.fillWidth: true
        // As wide as its place: the bar asks for no width of the card.
        implicitHeight: heroBar.implicitHeight + 32
        Panel {
            anchors.fill: parent
            ground: Theme.card
            cornerRadius: 16
        }
        ApplyBar {
            id: heroBar
            x: 16
            y: 16
            width: parent.width - 32
            apply: hero.apply
            panel: hero.panel
        }
    }

    GridLayout {
        objectName: "heroColumns"
        Layout.fillWidth: true
        // The columns follow the width given; they ask for none, so a holder that measures the
        // hero's width does not learn back the width it gave (each round 79 narrower).
        Layout.preferredWidth: 0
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
            SkillBlock {
                visible: !hero.columns.wide
                Layout.fillWidth: true
            }
        }
        Card {
            spacing: 20
            Layout.alignment: Qt.AlignTop
            Layout.fillHeight: true
            objectName: "heroSkills"
            visible: hero.columns.wide
            Layout.preferredWidth: hero.columns.skills
            SkillBlock { Layout.fillWidth: true }
        }
        Card {
            spacing: 20
            Layout.alignment: Qt.AlignTop
            Layout.fillHeight: true
            objectName: "heroBuild"
            Layout.preferredWidth: hero.fixed(hero.columns.build)
            Layout.fillWidth: hero.columns.narrow
            SectionLabel { title: Texts.label("build.items"); color: Theme.textSecondary }
            BuildItemsList {
                Layout.fillWidth: true
                build: hero.build
                panel: hero.panel
            }
        }
    }

    // The skill order: its label, the start and max lines, then the order over at most the
    // columns' count of levels.
    component SkillBlock: ColumnLayout {
        spacing: 6
        SectionLabel { title: Texts.label("build.skillOrder"); color: Theme.textSecondary }
        SkillOrderText {
            label: Texts.label("build.start")
            keys: hero.build?.skillStart ?? []
            color: Theme.lavender
            labelFont: Theme.subheadlineFont
        }
        SkillOrderText {
            label: Texts.label("build.max")
            keys: hero.build?.skillMax ?? []
            color: Theme.text
            labelFont: Theme.subheadlineFont
        }
        SkillLevels {
            Layout.fillWidth: true
            build: hero.build
            levels: hero.columns.levels
        }
    }
}
