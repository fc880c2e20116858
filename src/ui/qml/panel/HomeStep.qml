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

    // The player's band, as the profile page has it.
    ProfileBand {
        objectName: "homeBand"
        visible: !!home.band
        Layout.fillWidth: true
        band: home.band ?? ({})
        host: home.panel ? home.panel.host : null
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
                objectName: "coachCard"
                Layout.fillWidth: true
                title: home.coachFocus?.title ?? ""
                PlainText {
                    visible: text.length > 0
                    text: home.coachFocus?.area ?? ""
                    font: Theme.headingFont
                }
                PlainText {
                    objectName: "coachPattern"
                    visible: text.length > 0
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: home.coachFocus?.line ?? ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                }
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
                objectName: "picksCard"
                Layout.fillWidth: true
                title: home.picks?.title ?? ""
                PlainText {
                    objectName: "picksHint"
                    visible: text.length > 0
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: home.picks?.hint ?? ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                }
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
            objectName: "recentCard"
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            title: home.recent?.title ?? ""
            Repeater {
                model: home.recent?.rows ?? null
                // A plain button whose label is the game's compact row.
                Item {
                    id: game
                    required property var model
                    objectName: "recentGame." + model.game
                    Layout.fillWidth: true
                    implicitHeight: matchRow.implicitHeight
                    Accessible.role: Accessible.Button
                    Accessible.name: matchRow.Accessible.name
                    Accessible.onPressAction: game.open()
                    // A game without an id opens the matches tab.
                    function open() { if (home.panel) home.panel.run("homeMatch", game.model.game ? { game: game.model.game } : {}) }
                    MatchRow {
                        id: matchRow
                        objectName: "matchRow"
                        width: parent.width
                        row: game.model
                        compact: true
                    }
                    TapHandler { onTapped: game.open() }
                }
            }
        }
    }
}
