pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The home step (a home record): until the player is known a connected note; then the
// player's band and three cards (the coach's focus, the pick lists, the recent games), side
// by side from 1100 wide, else one above the other.
ColumnLayout {
    id: home
    objectName: "homeStep"
    property var page: ({})
    property var panel: null
    readonly property real panelWidth: panel ? panel.width : width
    readonly property bool sideBySide: PanelLayout.homeSideBySide(panelWidth)
    readonly property var band: page.band || null
    readonly property var coachFocus: page.focus ?? null
    readonly property var picks: page.picks ?? null
    readonly property var recent: page.recent ?? null

    spacing: 16

    // The parts that have a text, joined by `separator`.
    function joined(parts, separator) {
        const kept = []
        for (const part of parts) if (part) kept.push(part)
        return kept.join(separator)
    }

    ColumnLayout {
        objectName: "connectedNote"
        visible: !home.band
        Layout.fillWidth: true
        spacing: 4
        PlainText {
            text: home.page.title || ""
            font.family: Theme.family
            font.pixelSize: 24
            font.weight: Font.Bold
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        PlainText {
            text: home.page.hint || ""
            font: Theme.calloutFont
            color: Theme.textSecondary
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
    }

    // The player's band.
    Item {
        objectName: "homeBand"
        visible: !!home.band
        Layout.fillWidth: true
        implicitHeight: bandColumn.implicitHeight + 32
        Panel { anchors.fill: parent }
        SlotArt {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: Math.min(parent.width * 0.45, 420)
            url: home.band?.art ?? ""
            size: "page"
            artOpacity: 0.35
            radius: 16
        }
        ColumnLayout {
            id: bandColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 6
            PlainText {
                objectName: "bandName"
                text: home.band?.name ?? ""
                font.family: Theme.family
                font.pixelSize: 24
                font.weight: Font.Bold
            }
            PlainText {
                visible: text.length > 0
                text: home.band?.subtitle ?? ""
                color: Theme.textSecondary
            }
            RowLayout {
                Layout.fillWidth: false
                spacing: 4
                Repeater {
                    model: home.band?.recent ?? null
                    Rectangle {
                        id: recentGame
                        required property bool win
                        required property string help
                        required property string letter
                        implicitWidth: 18
                        implicitHeight: 18
                        radius: 4
                        color: win ? Theme.greenDeep : Theme.redDeep
                        Accessible.name: help
                        PlainText {
                            anchors.centerIn: parent
                            text: recentGame.letter
                            font: Theme.badgeFont
                            color: recentGame.win ? Theme.green : Theme.red
                        }
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: false
                spacing: 24
                Repeater {
                    model: home.band?.ranks ?? null
                    ColumnLayout {
                        id: rank
                        required property string title
                        required property string rank
                        required property var lpText
                        required property var record
                        spacing: 0
                        PlainText { text: rank.title; font: Theme.labelFont; color: Theme.textSecondary }
                        PlainText { text: rank.rank; font: Theme.headlineFont }
                        PlainText {
                            visible: text.length > 0
                            text: home.joined([rank.lpText, rank.record], " · ")
                            font: Theme.captionFont
                            color: Theme.textSecondary
                        }
                    }
                }
            }
        }
    }

    GridLayout {
        objectName: "homeCards"
        visible: !!home.band
        Layout.fillWidth: true
        columns: home.sideBySide ? 2 : 1
        columnSpacing: 16
        rowSpacing: 16

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 16

            Card {
                spacing: 8
                objectName: "coachCard"
                Layout.fillWidth: true
                title: home.coachFocus?.title ?? ""
                PlainText {
                    visible: text.length > 0
                    text: home.coachFocus?.area ?? ""
                    font: Theme.headingFont
                }
                Note { text: home.coachFocus?.line ?? "" }
                PlainText {
                    visible: text.length > 0
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: home.coachFocus?.empty ?? ""
                    color: Theme.textSecondary
                }
                PlainText {
                    objectName: "coachLink"
                    text: home.coachFocus?.link ?? ""
                    color: Theme.lavender
                    Accessible.role: Accessible.Link
                    Accessible.name: text
                    Accessible.onPressAction: if (home.panel) home.panel.run("navigate", { page: "coach" })
                    TapHandler { onTapped: if (home.panel) home.panel.run("navigate", { page: "coach" }) }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }
            Card {
                spacing: 8
                objectName: "picksCard"
                Layout.fillWidth: true
                title: home.picks?.title ?? ""
                Note { text: home.picks?.hint ?? "" }
                PlainText {
                    visible: text.length > 0
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: home.picks?.none ?? ""
                    color: Theme.textSecondary
                }
                Repeater {
                    model: home.picks?.lanes ?? null
                    RowLayout {
                        id: laneLine
                        required property string lane
                        required property string title
                        required property KeyedListModel champions
                        required property string spoken
                        objectName: "picksLane." + lane
                        Layout.fillWidth: false
                        spacing: 8
                        // One element for the reader: the lane and the champions' names.
                        Accessible.role: Accessible.StaticText
                        Accessible.name: spoken
                        PlainText {
                            text: laneLine.title
                            font: Theme.calloutFont
                            color: Theme.textSecondary
                            Layout.preferredWidth: 64
                            Accessible.ignored: true
                        }
                        Repeater {
                            model: laneLine.champions
                            Icon {
                                id: pickIcon
                                required property string name
                                required property var icon
                                size: 32
                                source: icon || ""
                                Accessible.name: name
                                Accessible.ignored: true
                                HoverHandler { id: iconHover }
                                HelpTip { shown: iconHover.hovered; text: pickIcon.name }
                            }
                        }
                    }
                }
            }
        }

        Card {
            spacing: 8
            objectName: "recentCard"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            title: home.recent?.title ?? ""
            Repeater {
                model: home.recent?.rows ?? null
                Item {
                    id: game
                    required property var model
                    objectName: "recentGame." + model.game
                    Layout.fillWidth: true
                    implicitHeight: gameLine.implicitHeight + 8
                    Accessible.role: Accessible.Button
                    Accessible.name: home.joined([model.champion.name, model.result, model.when], ", ")
                    Accessible.onPressAction: if (home.panel) home.panel.run("homeMatch", { game: game.model.game })
                    RowLayout {
                        id: gameLine
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 10
                        Rectangle {
                            implicitWidth: 3
                            implicitHeight: 32
                            radius: 1.5
                            color: game.model.win ? Theme.green : Theme.red
                        }
                        Icon { size: 32; round: true; source: game.model.champion.icon || "" }
                        ColumnLayout {
                            spacing: 0
                            Layout.fillWidth: true
                            PlainText {
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                text: home.joined([game.model.result, game.model.queue], " · ")
                                font: Theme.headlineFont
                                color: game.model.win ? Theme.green : Theme.red
                            }
                            PlainText {
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                text: home.joined([game.model.kda ? game.model.kda.join(" / ") : "", game.model.cs], " · ")
                                font: Theme.captionFont
                                color: Theme.textSecondary
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: false
                            spacing: 0
                            PlainText {
                                Layout.alignment: Qt.AlignRight
                                text: game.model.duration || ""
                                font: Theme.captionFont
                            }
                            PlainText {
                                Layout.alignment: Qt.AlignRight
                                text: game.model.when || ""
                                font: Theme.captionFont
                                color: Theme.textSecondary
                            }
                        }
                    }
                    TapHandler { onTapped: if (home.panel) home.panel.run("homeMatch", { game: game.model.game }) }
                }
            }
        }
    }
}
