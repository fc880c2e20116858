pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The lane guide against the chosen opponent: the head with rate and games, then a loading
// placeholder, the failure line, or the facts, OP.GG's tip (marked when in English) and the
// build for the matchup.
Card {
    id: card
    objectName: "matchupGuide"
    property var guide: null
    readonly property string state: !guide ? "" : guide.loading ? "loading" : guide.failed ? "failed" : "loaded"

    title: guide ? guide.title : ""
    titleStyle: "headline"
    RowLayout {
        spacing: 10
        Icon { size: 40; round: true; source: card.guide && card.guide.champion.icon ? card.guide.champion.icon : "" }
        ColumnLayout {
            spacing: 2
            PlainText { text: card.guide ? card.guide.champion.name : ""; font: Theme.headingFont }
            RowLayout {
                spacing: 6
                PlainText { text: card.guide ? card.guide.rate : ""; font.weight: Font.DemiBold; color: Theme.tone(card.guide ? card.guide.tone : "muted") }
                PlainText { text: card.guide ? card.guide.games : ""; color: Theme.textSecondary }
            }
        }
    }
    Skeleton {
        objectName: "guideLoading"
        visible: card.state === "loading"
        Layout.fillWidth: true
        Layout.preferredHeight: 160
        radius: 12
    }
    PlainText {
        objectName: "guideFailed"
        visible: card.state === "failed"
        text: card.guide && card.guide.failed ? card.guide.failed : ""
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    GridLayout {
        objectName: "guideFacts"
        visible: card.state === "loaded"
        columns: 2
        columnSpacing: 14
        rowSpacing: 6
        Repeater {
            model: card.state === "loaded" ? card.guide.facts : null
            PlainText {
                required property int index
                required property string label
                Layout.row: index
                Layout.column: 0
                text: label
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }
        Repeater {
            model: card.state === "loaded" ? card.guide.facts : null
            PlainText {
                required property int index
                required property string value
                required property string tint
                Layout.row: index
                Layout.column: 1
                text: value
                font.weight: Font.DemiBold
                color: Theme.tint(tint)
            }
        }
    }
    RowLayout {
        objectName: "guideTip"
        visible: card.state === "loaded" && !!card.guide.tip
        Layout.fillWidth: true
        spacing: 8
        OutlinedChip {
            visible: !!card.guide && !!card.guide.tipTag
            Layout.alignment: Qt.AlignTop
            text: card.guide && card.guide.tipTag ? card.guide.tipTag : ""
            HoverHandler { id: tagHover }
            HelpTip { shown: tagHover.hovered; text: card.guide && card.guide.tipHelp ? card.guide.tipHelp : "" }
        }
        PlainText {
            Layout.fillWidth: true
            text: card.guide && card.guide.tip ? card.guide.tip : ""
            wrapMode: Text.Wrap
        }
    }
    PlainText {
        visible: card.state === "loaded" && !!card.guide.partsTitle
        text: card.guide && card.guide.partsTitle ? card.guide.partsTitle : ""
        font: Theme.headlineFont
        Layout.topMargin: 4
    }
    Repeater {
        model: card.state === "loaded" ? card.guide.parts : null
        RowLayout {
            id: part
            required property string title
            required property KeyedListModel items
            required property var games
            Layout.fillWidth: true
            spacing: 8
            PlainText { text: part.title; font: Theme.captionFont; color: Theme.textSecondary; Layout.preferredWidth: 90 }
            Repeater {
                model: part.items
                Icon {
                    required property var icon
                    required property string name
                    size: 26
                    source: icon || ""
                    Accessible.name: name
                }
            }
            Item { Layout.fillWidth: true }
            PlainText { text: part.games || ""; font: Theme.captionFont; color: Theme.textTertiary }
        }
    }
    RowLayout {
        visible: card.state === "loaded" && card.guide.skillMax.length > 0
        spacing: 6
        PlainText { text: card.guide && card.guide.skillTitle ? card.guide.skillTitle : ""; font: Theme.captionFont; color: Theme.textSecondary; Layout.preferredWidth: 90 }
        Repeater {
            model: card.guide ? card.guide.skillMax : []
            KeyCap { required property string modelData; text: modelData; size: 12 }
        }
    }
}
