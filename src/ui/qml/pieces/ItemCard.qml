pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The hover card of an item, rune or summoner spell (an item record): its icon and name, its
// text, its price line and the line of where it comes from, the rate in that line in its tone.
ColumnLayout {
    id: card
    property var item: ({})
    readonly property var source: item && item.source ? item.source : null
    readonly property int rateAt: source && source.rate ? source.text.indexOf(source.rate) : -1

    spacing: 8

    RowLayout {
        spacing: 10
        Icon { size: 36; source: card.item && card.item.icon ? card.item.icon : "" }
        PlainText {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: card.item ? card.item.name || "" : ""
            font: Theme.headlineFont
        }
    }
    Note {
        text: card.item ? card.item.text || "" : ""
        font: Theme.bodyFont
    }
    PlainText {
        visible: text.length > 0
        text: card.item ? card.item.detail || "" : ""
        font: Theme.captionFont
        color: Theme.lavender
    }
    // The source line in up to three runs, so only the rate takes the tone's colour.
    Flow {
        visible: !!card.source
        Layout.fillWidth: true
        PlainText {
            text: !card.source ? "" : card.rateAt < 0 ? card.source.text : card.source.text.slice(0, card.rateAt)
            font: Theme.captionFont
            color: Theme.textSecondary
        }
        PlainText {
            visible: card.rateAt >= 0
            text: card.rateAt >= 0 ? card.source.rate : ""
            font: Theme.captionFont
            color: card.source ? Theme.tone(card.source.tone) : Theme.textSecondary
        }
        PlainText {
            visible: card.rateAt >= 0
            text: card.rateAt >= 0 ? card.source.text.slice(card.rateAt + card.source.rate.length) : ""
            font: Theme.captionFont
            color: Theme.textSecondary
        }
    }
}
