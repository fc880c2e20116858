pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The abilities tab: the ability buttons, the chosen ability's video stage and its text with
// the numbers (beside the stage when there is room), then the biography and tips.
ColumnLayout {
    id: tab
    objectName: "abilitiesTab"
    property var page: ({})
    property var screen: null
    property real screenWidth: 0
    property bool grid: false
    readonly property int count: page.abilities ? page.abilities.count : 0
    readonly property var strip: ChampionLayout.abilityStrip(screenWidth, grid)
    readonly property int current: ChampionLayout.abilityIndex(screen.picked, count)
    readonly property var ability: current >= 0 ? page.abilities.get(current) : null
    readonly property real side: strip.wide ? 28 : 16
    // The stage glows in the colour of the page's art once it is known, else in lavender.
    readonly property string art: page.art || ""
    property color glow: Theme.lavender

    function takeGlow() {
        const known = art.length > 0 ? ArtGlow.glow(art) : Qt.rgba(0, 0, 0, 0)
        glow = known.a > 0 ? known : Theme.lavender
    }
    onArtChanged: takeGlow()
    Component.onCompleted: takeGlow()
    Connections {
        target: ArtGlow
        function onGlowReady(url, glow) { if (url === tab.art) tab.glow = glow }
    }

    spacing: 14

    ColumnLayout {
        objectName: "abilitiesStrip"
        visible: tab.count > 0
        Layout.fillWidth: true
        Layout.leftMargin: tab.side
        Layout.rightMargin: tab.side
        Layout.topMargin: 20
        spacing: 14

        RowLayout {
            spacing: 20
            // Positioners, not layouts, hold the buttons: the width that picks the form can
            // change while the layouts arrange, and Qt 6.4's layouts then keep a removed button.
            Column {
                visible: tab.strip.wide
                spacing: 14
                Layout.alignment: Qt.AlignTop
                Repeater {
                    model: tab.strip.wide ? tab.page.abilities : null
                    AbilityButton {
                        required property int index
                        required property var model
                        ability: model
                        picked: index === tab.current
                        size: 56
                        onClicked: tab.screen.pick(index)
                    }
                }
            }
            AbilityStageView {
                objectName: "abilityStage"
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: tab.strip.stage
                Layout.preferredHeight: tab.strip.stage * 9 / 16
                ability: tab.ability
                strip: tab.strip.wide
                glow: tab.glow
            }
            AbilityText {
                objectName: "sideAbilityText"
                visible: tab.strip.sideText
                Layout.fillWidth: false
                Layout.preferredWidth: 332
                Layout.minimumWidth: 332
                Layout.maximumWidth: 332
                Layout.alignment: Qt.AlignTop
                Layout.fillHeight: false
                ability: tab.ability
            }
        }
        Row {
            id: narrowRow
            visible: !tab.strip.wide
            Layout.preferredWidth: tab.strip.stage
            spacing: 8
            Repeater {
                model: tab.strip.wide ? null : tab.page.abilities
                AbilityButton {
                    required property int index
                    required property var model
                    width: tab.count > 0 ? Math.max(size, (narrowRow.width - narrowRow.spacing * (tab.count - 1)) / tab.count) : size
                    ability: model
                    picked: index === tab.current
                    size: 52
                    onClicked: tab.screen.pick(index)
                }
            }
        }
        AbilityText {
            visible: !tab.strip.sideText
            Layout.preferredWidth: tab.strip.stage
            Layout.leftMargin: tab.strip.wide ? 76 : 0
            ability: tab.ability
        }
    }

    TipsCard {
        Layout.fillWidth: true
        Layout.maximumWidth: tab.strip.wide ? 1240 : -1
        Layout.leftMargin: tab.side
        Layout.rightMargin: tab.side
        Layout.topMargin: tab.count > 0 ? 0 : 14
        page: tab.page
        wide: tab.strip.wide
    }
}
