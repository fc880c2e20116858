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

    visible: shown
    ground: Theme.raised
    horizontalPadding: 16
    verticalPadding: 8
    spacing: 6

    Repeater {
        model: notice.swaps?.rows ?? null
        GridLayout {
            id: offer
            required property var model
            objectName: "swap." + model.kind + "." + model.id
            Layout.fillWidth: true
            enabled: !notice.busy
            columns: notice.wide ? 3 : 1
            columnSpacing: 10
            rowSpacing: 8
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                PlainText {
                    Layout.preferredWidth: 18
                    Layout.alignment: notice.wide ? Qt.AlignVCenter : Qt.AlignBaseline
                    horizontalAlignment: Text.AlignHCenter
                    objectName: "swapKind"
                    text: Icons.glyph(DraftLayout.swapKindSymbol(offer.model.kind))
                    font.family: Icons.family
                    font.pixelSize: 12
                    color: Theme.lavender
                    Accessible.ignored: true
                }
                // Wide: the text and the outcome side by side.
                Flow {
                    visible: notice.wide
                    Layout.fillWidth: true
                    spacing: 4
                    PlainText {
                        objectName: "swapText"
                        width: Math.min(implicitWidth, parent.width)
                        wrapMode: Text.Wrap
                        text: offer.model.text
                        font: Theme.calloutFont
                    }
                    PlainText {
                        objectName: "swapOutcome"
                        visible: text.length > 0
                        width: Math.min(implicitWidth, parent.width)
                        wrapMode: Text.Wrap
                        text: offer.model.outcome ? "\u00b7 " + offer.model.outcome : ""
                        font.family: Theme.family
                        font.pixelSize: Theme.calloutFont.pixelSize
                        font.weight: Font.Bold
                        color: Theme.lavender
                    }
                }
                // Narrow: one text that wraps as a whole.
                SwapOfferText {
                    objectName: "swapLine"
                    visible: !notice.wide
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignBaseline
                    rowText: offer.model.text
                    outcomeText: offer.model.outcome ?? ""
                }
            }
            Item { visible: notice.wide; Layout.fillWidth: true; Layout.minimumWidth: 8 }
            RowLayout {
                visible: offer.model.incoming
                Layout.leftMargin: notice.wide ? 0 : 28
                spacing: 10
                SecondaryButton {
                    objectName: "swapAccept"
                    text: notice.swaps.accept
                    onClicked: notice.answer(offer.model, "accept")
                }
                SecondaryButton {
                    objectName: "swapDecline"
                    text: notice.swaps.decline
                    onClicked: notice.answer(offer.model, "decline")
                }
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
