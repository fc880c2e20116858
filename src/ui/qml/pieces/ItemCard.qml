pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The hover card of an item, rune or summoner spell (an item record): its icon and name, its
// text, its price line and the line of where it comes from, the rate in that line in its tone
// (the whole line with `wholeTone`), then, for an item choice, the rate in bold and the rate bar.
ColumnLayout {
    id: card
    property var item: ({})
    readonly property var source: item && item.source ? item.source : null
    readonly property int rateAt: source && source.rate ? source.text.indexOf(source.rate) : -1
    // An item choice's card: the rate bar under the source line.
    property bool rated: false
    // A rune's card: the whole source line (the rune page's) takes the tone's colour.
    property bool wholeTone: false
    readonly property color sourceColor: card.wholeTone && card.source ? Theme.tone(card.source.tone) : Theme.textSecondary
    // The rate text ("54.2%", "54,2%") as a fraction.
    readonly property real rateFraction: {
        const n = parseFloat(String(source ? source.rate : "").replace(",", ".").replace(/[^0-9.]/g, ""))
        return isNaN(n) ? 0 : n / 100
    }

    spacing: 8

    // The icon and the name beside it: a positioner, so the icon stays at the top whatever height
    // the card is given.
    Item {
        objectName: "itemCardHead"
        Layout.fillWidth: true
        implicitWidth: cardIcon.width + 10 + cardName.implicitWidth
        implicitHeight: Math.max(cardIcon.height, cardName.implicitHeight)
        Icon {
            id: cardIcon
            objectName: "itemCardIcon"
            size: 36
            y: (parent.height - height) / 2
            source: card.item && card.item.icon ? card.item.icon : ""
        }
        PlainText {
            id: cardName
            x: cardIcon.width + 10
            y: (parent.height - height) / 2
            width: Math.max(0, parent.width - x)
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
    // The source line in up to three runs, so the rate can take the tone's colour alone.
    Flow {
        objectName: "itemCardSource"
        visible: !!card.source
        Layout.fillWidth: true
        PlainText {
            objectName: "itemCardSourceLead"
            text: !card.source ? "" : card.rateAt < 0 ? card.source.text : card.source.text.slice(0, card.rateAt)
            font: Theme.captionFont
            color: card.sourceColor
        }
        PlainText {
            objectName: "itemCardRate"
            visible: card.rateAt >= 0
            text: card.rateAt >= 0 ? card.source.rate : ""
            font.family: Theme.captionFont.family
            font.pixelSize: Theme.captionFont.pixelSize
            font.weight: card.rated ? Font.Bold : Theme.captionFont.weight
            color: card.source ? Theme.tone(card.source.tone) : Theme.textSecondary
        }
        PlainText {
            objectName: "itemCardSourceTail"
            visible: card.rateAt >= 0
            text: card.rateAt >= 0 ? card.source.text.slice(card.rateAt + card.source.rate.length) : ""
            font: Theme.captionFont
            color: card.sourceColor
        }
    }
    RateFill {
        objectName: "itemCardBar"
        visible: card.rated && card.rateAt >= 0
        Layout.fillWidth: true
        implicitHeight: 3
        fill: (card.rateFraction - 0.44) / 0.14
        fillColor: card.source && card.source.tone === "muted" ? Theme.textSecondary : Theme.lavender
    }
}
