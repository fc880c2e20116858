pragma ComponentBehavior: Bound
// A champion card: the place number and the tier chip, the name with its games, the win rate
// with its bar, over the champion's art; padding 12 at every width, the content cut by the card.
// The texts come formatted; without statistics the rate is a dash and there is no chip and no
// games text. Each text keeps one line: the games stand beside the name while both fit at their
// own sizes (and `gamesUnder` is off), else on their own line under it; short of room the name shrinks to 0.85 of its
// size, then what is left is cut (the card's help names the champion).
import QtQuick
import Tovlin

Rectangle {
    id: root
    property int place: 0
    property string name
    property url art
    property bool hasStats: false
    property int tier: 0
    property string tierText
    property string gamesText
    property real winRate: 0
    property string rateText
    property string tone: "muted"
    // The games under the name also where the two would fit side by side: another card of the
    // same grid row needs them there, and a row's names stand on one line. A card without games
    // then keeps the games line's room, so its name stands as high.
    property bool gamesUnder: false
    // The games do not fit beside the name in this card.
    readonly property bool gamesNeedUnder: games.shown && nameMeasure.implicitWidth + 4 + gamesMeasure.implicitWidth > inner
    // The name with its games: content a tip drawn on the card leaves clear.
    readonly property Item nameBlock: nameRow
    // Its texts may be cut in a narrow card.
    readonly property bool cutAllowed: true
    readonly property real inner: Math.max(0, width - 24)

    implicitWidth: 24 + Math.max(placeBadge.width + (tierChip.visible ? 8 + tierChip.implicitWidth : 0),
                                 nameMeasure.implicitWidth + (games.shown ? 4 + gamesMeasure.implicitWidth : 0), rate.implicitWidth)
    implicitHeight: Math.max(148, 24 + topRow.height + 4 + 16 + 4 + nameRow.height + 4 + rate.height + (bar.visible ? 4 + bar.height : 0))
    radius: 8
    color: Theme.selected
    clip: true

    SlotArt { objectName: "benchArt"; anchors.fill: parent; url: root.art; size: "row"; artOpacity: 0.7; radius: root.radius; visible: String(root.art) !== "" }
    Rectangle {
        anchors.fill: parent
        radius: root.radius
        antialiasing: true
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.1) }
            GradientStop { position: 1; color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.9) }
        }
    }

    // The place and the chip at the top, the rest from the bottom up (the spacer between them
    // takes what the card's height leaves, at least 16).
    Item {
        id: topRow
        x: 12
        y: 12
        width: root.inner
        height: Math.max(placeBadge.height, tierChip.visible ? tierChip.implicitHeight : 0)
        Rectangle {
            id: placeBadge
            objectName: "benchPlace"
            anchors.verticalCenter: parent.verticalCenter
            width: 20; height: 20; radius: 10
            color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.8)
            Text { anchors.centerIn: parent; text: String(root.place); textFormat: Text.PlainText; font: Theme.badgeFont; color: Theme.text }
        }
        TierChip {
            id: tierChip
            objectName: "benchTier"
            // At the right, never over the place.
            x: Math.max(placeBadge.width + 8, parent.width - width)
            anchors.verticalCenter: parent.verticalCenter
            visible: root.hasStats
            tier: root.tier
            text: root.tierText
        }
    }
    Item {
        id: nameRow
        objectName: "benchNameRow"
        x: 12
        y: rate.y - 4 - height
        width: root.inner
        height: root.gamesUnder && !games.shown ? nameText.height + gamesMeasure.implicitHeight
                : Math.max(nameText.height, games.shown ? games.y + games.height : 0)
        // The one-line widths at their own sizes, apart from the shrinking and cut texts'.
        Text { id: nameMeasure; visible: false; text: root.name; textFormat: Text.PlainText; font: Theme.headlineFont }
        Text { id: gamesMeasure; visible: false; text: root.gamesText; textFormat: Text.PlainText; font: Theme.captionFont }
        // The games under the name where the two do not fit side by side.
        readonly property bool stacked: games.shown && (root.gamesUnder || root.gamesNeedUnder)
        readonly property real gamesRoom: games.shown ? (stacked ? width : gamesMeasure.implicitWidth) : 0
        Text {
            id: nameText
            objectName: "benchName"
            // A text given no width draws nothing (Qt would draw it whole).
            visible: width >= 1
            width: Math.max(0, nameRow.width - (games.shown && !nameRow.stacked ? nameRow.gamesRoom + 4 : 0))
            text: root.name
            textFormat: Text.PlainText
            font: Theme.headlineFont
            color: Theme.text
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.headlineFont.pixelSize * 0.85
            elide: Text.ElideRight
        }
        Text {
            id: games
            objectName: "benchGames"
            readonly property bool shown: root.hasStats
            visible: shown && width >= 1
            x: nameRow.stacked ? 0 : nameRow.width - width
            // On the name's first baseline, or under the name.
            y: nameRow.stacked ? nameText.height : Math.max(0, nameText.baselineOffset - baselineOffset)
            width: nameRow.stacked ? Math.min(nameRow.width, gamesMeasure.implicitWidth) : nameRow.gamesRoom
            text: root.gamesText
            textFormat: Text.PlainText
            font: Theme.captionFont
            color: Theme.textTertiary
            elide: Text.ElideRight
        }
    }
    Text {
        id: rate
        objectName: "benchRate"
        readonly property color toneColor: Theme.tone(root.tone)
        visible: width >= 1
        x: 12
        y: (bar.visible ? bar.y - 4 : root.height - 12) - height
        width: root.inner
        text: root.hasStats ? root.rateText : "–"
        textFormat: Text.PlainText
        font: Theme.numberFont
        color: root.hasStats ? toneColor : Theme.textTertiary
        elide: Text.ElideRight
    }
    RateFill {
        id: bar
        objectName: "rate"
        visible: root.hasStats
        x: 12
        y: root.height - 12 - height
        width: root.inner
        height: 3
        fill: Math.min(Math.max((root.winRate - 0.44) / 0.14, 0), 1)
        fillColor: root.tone === "muted" ? Theme.textSecondary : Theme.lavender
    }

    Rectangle { anchors.fill: parent; radius: 8; color: "transparent"; border.width: 1; border.color: Theme.line }
}
