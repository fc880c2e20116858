pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The "Builds" card: one row per candidate build of the pick. A pick row shows its build; the
// foes row offers a build against each other enemy; the own row opens the player's own games
// on the champion, each with its date and result, keystone and final items, a click showing
// that game's build. Every choice goes through the shell's checks.
BuildSection {
    id: card
    objectName: "buildSources"
    property var page: ({})
    property var panel: null
    property bool ownOpen: false
    readonly property int count: page.choices?.count ?? 0

    visible: count > 0
    title: page.choicesTitle ?? ""
    Accessible.role: Accessible.Grouping
    Accessible.name: Texts.label("build.source")

    function choose(key) {
        if (panel && key.length > 0) panel.run("choose", { choice: key })
    }

    Repeater {
        model: card.count > 0 ? card.page.choices : null
        ColumnLayout {
            id: entry
            required property var model
            Layout.fillWidth: true
            spacing: 4
            BuildChoiceRow {
                visible: entry.model?.kind !== "foes"
                Layout.fillWidth: true
                choice: entry.model
                selectable: entry.model?.kind === "pick"
                onChosen: {
                    if (entry.model.kind === "own") card.ownOpen = !card.ownOpen
                    else if (!entry.model.key.startsWith("foe:")) card.choose(entry.model.key)
                }
            }
            // The other enemies, one round icon each; the chosen foe wears a ring.
            RowLayout {
                objectName: "foesRow"
                visible: entry.model?.kind === "foes"
                Layout.fillWidth: true
                Layout.minimumHeight: 36
                spacing: 6
                PlainText {
                    text: Texts.label("build.againstOther")
                    font: Theme.subheadlineFont
                    color: Theme.textSecondary
                }
                Repeater {
                    model: entry.model?.kind === "foes" ? card.page.foes : null
                    Item {
                        id: foe
                        required property string key
                        required property var champion
                        required property string title
                        required property bool on
                        objectName: "foe." + key
                        implicitWidth: 26
                        implicitHeight: 26
                        Accessible.role: Accessible.Button
                        Accessible.name: title
                        Accessible.selected: on
                        Accessible.onPressAction: card.choose(foe.key)
                        Icon { size: 26; round: true; source: foe.champion.icon ?? "" }
                        Rectangle {
                            anchors.fill: parent
                            radius: width / 2
                            color: "transparent"
                            border.width: foe.on ? 2 : 0
                            border.color: Theme.lavender
                        }
                        HoverHandler { id: foeHover; cursorShape: Qt.PointingHandCursor }
                        HelpTip { shown: foeHover.hovered; text: foe.title }
                        TapHandler { onTapped: card.choose(foe.key) }
                    }
                }
                Item { Layout.fillWidth: true }
            }
            Repeater {
                model: entry.model?.kind === "own" && card.ownOpen ? card.page.own : null
                Item {
                    id: game
                    required property string key
                    required property string when
                    required property var keystone
                    required property KeyedListModel items
                    required property bool on
                    required property string spoken
                    required property string help
                    // Hovering the keystone or an item names it instead of the row's help.
                    property int piecesHovered: 0
                    objectName: "ownGame." + key
                    Layout.fillWidth: true
                    implicitWidth: gameRow.implicitWidth + 12
                    implicitHeight: Math.max(28, gameRow.implicitHeight)
                    Accessible.role: Accessible.Button
                    Accessible.name: spoken
                    Accessible.description: help
                    Accessible.selected: on
                    Accessible.onPressAction: card.choose(game.key)
                    SelectedGround { anchors.fill: parent; on: game.on }
                    RowLayout {
                        id: gameRow
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        spacing: 6
                        PlainText {
                            Layout.preferredWidth: 76
                            text: game.when
                            font: Theme.subheadlineFont
                            color: Theme.textSecondary
                            Accessible.ignored: true
                        }
                        Icon {
                            objectName: "ownGameKeystone"
                            visible: game.keystone !== null
                            size: 20
                            round: true
                            source: game.keystone?.icon ?? ""
                            HoverHandler {
                                id: keystoneHover
                                onHoveredChanged: game.piecesHovered += hovered ? 1 : -1
                            }
                            HelpTip { shown: keystoneHover.hovered; text: game.keystone?.name ?? "" }
                        }
                        Repeater {
                            model: game.items
                            Icon {
                                id: ownItem
                                required property var model
                                objectName: "ownGameItem"
                                size: 18
                                source: model.icon ?? ""
                                HoverHandler {
                                    id: itemHover
                                    onHoveredChanged: game.piecesHovered += hovered ? 1 : -1
                                }
                                HelpTip { shown: itemHover.hovered; text: ownItem.model.name ?? "" }
                            }
                        }
                        Item { Layout.fillWidth: true }
                    }
                    HoverHandler { id: gameHover; cursorShape: Qt.PointingHandCursor }
                    HelpTip {
                        objectName: "ownGameHelp"
                        shown: gameHover.hovered && game.piecesHovered === 0
                        text: game.help
                    }
                    TapHandler { onTapped: card.choose(game.key) }
                }
            }
        }
    }
}
