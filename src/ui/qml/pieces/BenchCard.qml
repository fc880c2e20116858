pragma ComponentBehavior: Bound
// A champion card: the place number, the tier chip, the name with its games, the win rate with
// its bar, over the champion's art. The texts come formatted; without statistics the rate is a
// dash and there is no chip and no games text. Its `form`: "full" (the name beside its games),
// "stacked" (a narrow card: the name, the chip, the games and the rate one under the other,
// each shrunk to fit and cut past that, the card's help naming the champion) or "picture" (a
// card too narrow for any text: the art and the bar alone).
import QtQuick
import QtQuick.Layouts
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
    property string form: "full"
    readonly property bool stacked: form === "stacked"
    readonly property bool picture: form === "picture"

    implicitHeight: Math.max(148, content.implicitHeight + 24)
    radius: 8
    color: Theme.selected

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

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: root.form === "full" ? 12 : 6
        spacing: 4
        // The place and the chip placed by anchors: Qt 6.4's row layout here kept the chip over
        // the place where the statistics came in the same pass as a new width.
        Item {
            visible: !root.picture
            Layout.fillWidth: true
            implicitHeight: Math.max(placeBadge.height, tierChip.visible ? tierChip.implicitHeight : 0)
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
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: root.hasStats && !root.stacked
                tier: root.tier
                text: root.tierText
            }
        }
        Item { Layout.fillHeight: true; Layout.minimumHeight: 16 }
        RowLayout {
            visible: !root.picture
            Text {
                objectName: "benchName"
                // Cut only in a narrow card, whose help names the champion.
                readonly property bool cutAllowed: root.stacked
                text: root.name
                textFormat: Text.PlainText
                font: Theme.headlineFont
                color: Theme.text
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.headlineFont.pixelSize * (root.stacked ? 0.7 : 0.85)
                elide: root.stacked ? Text.ElideRight : Text.ElideNone
                Layout.fillWidth: true
            }
            Text { objectName: "benchGames"; visible: root.hasStats && !root.stacked; text: root.gamesText; textFormat: Text.PlainText; font: Theme.captionFont; color: Theme.textTertiary }
        }
        TierChip { visible: root.hasStats && root.stacked; tier: root.tier; text: root.tierText }
        Text {
            objectName: "benchStackedGames"
            readonly property bool cutAllowed: true
            visible: root.hasStats && root.stacked
            text: root.gamesText
            textFormat: Text.PlainText
            font: Theme.captionFont
            color: Theme.textTertiary
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Text {
            objectName: "benchRate"
            readonly property color toneColor: Theme.tone(root.tone)
            readonly property bool cutAllowed: root.stacked
            visible: !root.picture
            text: root.hasStats ? root.rateText : "–"
            textFormat: Text.PlainText
            font: Theme.numberFont
            color: root.hasStats ? toneColor : Theme.textTertiary
            fontSizeMode: root.stacked ? Text.HorizontalFit : Text.FixedSize
            minimumPixelSize: 11
            elide: root.stacked ? Text.ElideRight : Text.ElideNone
            Layout.fillWidth: root.stacked
        }
        RateFill {
            objectName: "rate"
            visible: root.hasStats
            Layout.fillWidth: true
            height: 3
            fill: Math.min(Math.max((root.winRate - 0.44) / 0.14, 0), 1)
            fillColor: root.tone === "muted" ? Theme.textSecondary : Theme.lavender
        }
    }

    Rectangle { anchors.fill: parent; radius: 8; color: "transparent"; border.width: 1; border.color: Theme.line }
}
