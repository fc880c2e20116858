pragma ComponentBehavior: Bound
// A label, a big value and a sub line (a space when none, so every tile has three lines) on a
// card. The label and the sub line wrap only between words; where the tile is narrower than
// their widest word, they shrink until it fits, as the value does below its least size, so no
// word is broken or cut.
import QtQuick
import QtQuick.Layouts
import Tovlin

Card {
    id: root
    property string label
    property string value
    property string sub
    // The smallest the value shrinks to while the tile has room for it, as a share of its size.
    property real valueLeast: 0.7
    // The width its texts need, padding left out, with the value at its least size: for the label
    // and the sub line in one line each (`lineNeed`), and for their widest words (`need`).
    readonly property real lineNeed: Math.ceil(Math.max(captionMetrics.advanceWidth(label), captionMetrics.advanceWidth(sub),
                                                        valueWidth * valueLeast))
    readonly property real need: Math.ceil(Math.max(wordsWidth, valueWidth * valueLeast))

    readonly property real room: Math.max(0, width - 2 * horizontalPadding)
    // Between words only: a space breaks a line, a no-break space (as in a grouped number) does not.
    function widestWord(text) {
        let widest = 0
        for (const word of text.split(/[ \t\n]+/))
            widest = Math.max(widest, captionMetrics.advanceWidth(word))
        return widest
    }
    readonly property real wordsWidth: Math.max(widestWord(label), widestWord(sub))
    readonly property real valueWidth: valueMetrics.advanceWidth(value)
    // One point of slack: a smaller face's widths are not quite in proportion.
    readonly property real wordScale: wordsWidth <= room ? 1 : Math.max(0, room - 1) / wordsWidth
    readonly property int wordsSize: Math.max(1, Math.floor(Theme.captionFont.pixelSize * wordScale))

    flat: true
    spacing: 4
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label + " " + root.value + (root.sub.length > 0 ? " " + root.sub : "")

    FontMetrics { id: captionMetrics; font: Theme.captionFont }
    FontMetrics { id: valueMetrics; font: Theme.scoreFont }

    PlainText {
        objectName: "tileLabel"
        text: root.label
        font.family: Theme.captionFont.family
        font.weight: Theme.captionFont.weight
        font.pixelSize: root.wordsSize
        color: Theme.textSecondary
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
    PlainText {
        objectName: "tileValue"
        text: root.value
        renderType: Text.NativeRendering
        font: Theme.scoreFont
        color: Theme.text
        fontSizeMode: Text.HorizontalFit
        // The tile's need gives it room for the value at its least size; where the row has less,
        // the value shrinks further rather than being cut.
        minimumPixelSize: 6
        Layout.fillWidth: true
    }
    PlainText {
        objectName: "tileSub"
        text: root.sub.length > 0 ? root.sub : " "
        font.family: Theme.captionFont.family
        font.weight: Theme.captionFont.weight
        font.pixelSize: root.wordsSize
        color: Theme.textSecondary
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
}
