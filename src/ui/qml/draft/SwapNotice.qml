pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The swap and trade offers (a swaps record): one row per offer received or sent, its text
// and, in lavender, what each player would end up with; a received one with Accept and
// Decline, beside the text from a 600-wide panel, under it otherwise. The failure line shows
// under the rows while the last swap failed; without a received or sent offer nothing shows.
// Every row waits while a swap runs.
Card {
    id: notice
    objectName: "swapNotice"
    property var swaps: null
    property var panel: null
    property real panelWidth: width
    readonly property int count: swaps?.rows.count ?? 0
    readonly property bool failed: !!swaps?.failed
    readonly property bool busy: swaps?.busy ?? false
    readonly property bool wide: DraftLayout.wideSwapRows(panelWidth)
    readonly property bool shown: count > 0

    function answer(row, verb) {
        return panel ? panel.run("swap", { key: row.kind, swap: row.id, value: verb }) : "not offered"
    }

    component KindSymbol: PlainText {
        property string kind
        objectName: "swapKind"
        horizontalAlignment: Text.AlignHCenter
        text: Icons.glyph(DraftLayout.swapKindSymbol(kind))
        font.family: Icons.family
        font.pixelSize: 12
        color: Theme.lavender
        Accessible.ignored: true
    }

    visible: shown
    ground: Theme.raised
    horizontalPadding: 16
    verticalPadding: 8
    spacing: 6

    Repeater {
        model: notice.swaps?.rows ?? null
        // The text row, and under it the buttons of a received offer while narrow; wide, the
        // buttons end the text row. Placed by hand: a layout inside the card's layout would keep
        // the arrangement it had while the text wrapped at another width.
        Item {
            id: offer
            required property var model
            objectName: "swap." + model.kind + "." + model.id
            Layout.fillWidth: true
            enabled: !notice.busy
            implicitWidth: Math.max(textRow.implicitWidth, under.active ? under.x + under.implicitWidth : 0)
            implicitHeight: textRow.implicitHeight + (under.active ? 8 + under.implicitHeight : 0)

            Component {
                id: answerButtons
                RowLayout {
                    objectName: "swapAnswers"
                    spacing: 10
                    // Dimmed while they wait, as a disabled primary button is.
                    opacity: enabled ? 1 : 0.45
                    SecondaryButton {
                        objectName: "swapAccept"
                        text: notice.swaps?.accept ?? ""
                        onClicked: notice.answer(offer.model, "accept")
                    }
                    SecondaryButton {
                        objectName: "swapDecline"
                        text: notice.swaps?.decline ?? ""
                        onClicked: notice.answer(offer.model, "decline")
                    }
                }
            }
            RowLayout {
                id: textRow
                width: offer.width
                spacing: 10
                KindSymbol {
                    Layout.preferredWidth: 18
                    Layout.alignment: notice.wide ? Qt.AlignVCenter : Qt.AlignBaseline
                    kind: offer.model.kind
                }
                // Wide: the text and the outcome side by side, each wrapping in its own column, the
                // outcome 4 after the text's widest line. Placed by hand so the gap follows the wrap.
                Item {
                    id: pair
                    objectName: "swapPair"
                    visible: notice.wide
                    readonly property real gap: 4
                    // The one-line widths, apart from the wrapped texts.
                    TextMetrics { id: textWidth; readonly property real oneLine: Math.ceil(advanceWidth); font: swapText.font; text: swapText.text }
                    TextMetrics { id: outcomeWidth; readonly property real oneLine: Math.ceil(advanceWidth); font: swapOutcome.font; text: swapOutcome.text }
                    readonly property real outcomeOneLine: swapOutcome.visible ? outcomeWidth.oneLine : 0
                    readonly property real oneLine: textWidth.oneLine + (swapOutcome.visible ? gap + outcomeOneLine : 0)
                    Layout.fillWidth: true
                    Layout.maximumWidth: oneLine
                    Layout.alignment: Qt.AlignVCenter
                    implicitWidth: oneLine
                    implicitHeight: Math.max(swapText.implicitHeight, swapOutcome.visible ? swapOutcome.implicitHeight : 0)
                    PlainText {
                        id: swapText
                        objectName: "swapText"
                        // Short of room, the two share the width as their one-line widths do.
                        width: pair.width >= pair.oneLine || !swapOutcome.visible
                               ? Math.min(pair.width, textWidth.oneLine)
                               : Math.max(1, Math.floor((pair.width - pair.gap) * textWidth.oneLine / (textWidth.oneLine + pair.outcomeOneLine)))
                        wrapMode: Text.Wrap
                        text: offer.model.text
                        font: Theme.calloutFont
                    }
                    PlainText {
                        id: swapOutcome
                        objectName: "swapOutcome"
                        visible: text.length > 0
                        x: Math.ceil(Math.min(swapText.width, swapText.contentWidth)) + pair.gap
                        width: Math.max(1, pair.width - x)
                        wrapMode: Text.Wrap
                        text: offer.model.outcome ? "\u00b7 " + offer.model.outcome : ""
                        font.family: Theme.family
                        font.pixelSize: Theme.calloutFont.pixelSize
                        font.weight: Font.Bold
                        color: Theme.lavender
                    }
                }
                // Narrow: one text that wraps as a whole.
                EmphasisText {
                    objectName: "swapLine"
                    visible: !notice.wide
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignBaseline
                    font: Theme.calloutFont
                    color: Theme.text
                    before: offer.model.text
                    strong: offer.model.outcome ? " \u00b7 " + offer.model.outcome : ""
                    strongColor: Theme.lavender
                }
                Item { visible: notice.wide; Layout.fillWidth: true; Layout.minimumWidth: 8 }
                BoundLoader {
                    active: notice.wide && !!offer.model.incoming
                    visible: active
                    sourceComponent: answerButtons
                }
            }
            // Narrow: under the text, past the symbol.
            BoundLoader {
                id: under
                x: 28
                y: textRow.height + 8
                active: !notice.wide && !!offer.model.incoming
                visible: active
                fitsItem: true
                sourceComponent: answerButtons
            }
        }
    }
    PlainText {
        objectName: "swapFailed"
        visible: notice.failed
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: notice.swaps?.failed ?? ""
        font: Theme.captionFont
        color: Theme.red
    }
}
