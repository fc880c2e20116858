pragma ComponentBehavior: Bound
pragma Singleton
import QtQuick
import Tovlin

// The one dark palette, the fonts and the motion timings of every view.
QtObject {
    // The window's look ("a" solid cards, "b" glass) and the desktop's reduced motion, set by
    // the window's root for every view of the engine.
    property string skin: "a"
    property bool reduced: false

    readonly property color background: Qt.rgba(9 / 255, 8 / 255, 13 / 255, 1)
    readonly property color backgroundLow: Qt.rgba(14 / 255, 12 / 255, 20 / 255, 1)
    readonly property color surface: Qt.rgba(19 / 255, 17 / 255, 26 / 255, 1)
    readonly property color well: Qt.rgba(20 / 255, 18 / 255, 27 / 255, 1)
    readonly property color card: Qt.rgba(26 / 255, 23 / 255, 35 / 255, 1)
    readonly property color cardBottom: Qt.rgba(26 / 255, 23 / 255, 35 / 255, 1)
    readonly property color cardTop: Qt.rgba(31 / 255, 28 / 255, 40 / 255, 1)
    readonly property color wellRaised: Qt.rgba(34 / 255, 30 / 255, 46 / 255, 1)
    readonly property color raised: Qt.rgba(36 / 255, 31 / 255, 51 / 255, 1)
    // The ground of a highlighted card (the player's turn) and of a selected row.
    readonly property color edge: Qt.rgba(36 / 255, 31 / 255, 51 / 255, 1)
    readonly property color track: Qt.rgba(36 / 255, 32 / 255, 47 / 255, 1)
    readonly property color lavenderDeep: Qt.rgba(38 / 255, 32 / 255, 64 / 255, 1)
    readonly property color selected: Qt.rgba(42 / 255, 37 / 255, 56 / 255, 1)
    readonly property color placeholder: Qt.rgba(42 / 255, 38 / 255, 54 / 255, 1)
    readonly property color cardEdge: Qt.rgba(42 / 255, 38 / 255, 54 / 255, 1)
    readonly property color popover: Qt.rgba(42 / 255, 38 / 255, 56 / 255, 1)
    readonly property color line: Qt.rgba(46 / 255, 42 / 255, 60 / 255, 1)
    readonly property color textFaint: Qt.rgba(111 / 255, 106 / 255, 128 / 255, 1)
    readonly property color textTertiary: Qt.rgba(144 / 255, 138 / 255, 160 / 255, 1)
    readonly property color textSecondary: Qt.rgba(179 / 255, 173 / 255, 196 / 255, 1)
    readonly property color text: Qt.rgba(243 / 255, 239 / 255, 250 / 255, 1)
    readonly property color lavender: Qt.rgba(185 / 255, 166 / 255, 255 / 255, 1)
    readonly property color glow: Qt.rgba(185 / 255, 166 / 255, 255 / 255, 0.22)
    readonly property color accent: Qt.rgba(255 / 255, 148 / 255, 102 / 255, 1)
    readonly property color accentLight: Qt.rgba(255 / 255, 180 / 255, 143 / 255, 1)
    readonly property color green: Qt.rgba(91 / 255, 208 / 255, 138 / 255, 1)
    readonly property color greenDeep: Qt.rgba(24 / 255, 51 / 255, 38 / 255, 1)
    readonly property color red: Qt.rgba(255 / 255, 107 / 255, 122 / 255, 1)
    readonly property color redDeep: Qt.rgba(58 / 255, 28 / 255, 36 / 255, 1)
    readonly property color glassTint: Qt.rgba(19 / 255, 17 / 255, 26 / 255, 0.65)

    // Fill and text of the tier badges, brightest first.
    readonly property var tierColors: [
        { fill: Qt.rgba(214 / 255, 201 / 255, 255 / 255, 1), text: surface },
        { fill: lavender, text: surface },
        { fill: Qt.rgba(143 / 255, 127 / 255, 224 / 255, 1), text: surface },
        { fill: Qt.rgba(74 / 255, 65 / 255, 112 / 255, 1), text: text },
        { fill: Qt.rgba(51 / 255, 45 / 255, 74 / 255, 1), text: textSecondary },
        { fill: Qt.rgba(38 / 255, 34 / 255, 54 / 255, 1), text: textTertiary }
    ]
    function tier(index) {
        return tierColors[Math.max(0, Math.min(5, index))]
    }

    // The colour of a tint word; an unknown word reads as the primary text.
    function tint(word) {
        switch (word) {
        case "haze": return textSecondary
        case "quiet": return textTertiary
        case "lumen": return lavender
        case "signal": return green
        case "alert": return red
        case "ember": return accent
        case "dim": return textFaint
        default: return text
        }
    }

    // The colour of a win rate's tone word: "muted", "negative", "neutral" or "positive".
    function tone(word) {
        switch (word) {
        case "negative": return red
        case "neutral": return text
        case "positive": return green
        default: return textSecondary
        }
    }

    // The interface family and the clocks' monospace family. Inter's digits are proportional and
    // Qt 6.4 has no OpenType feature switch (tabular figures need QFont::setFeature, Qt 6.6), so
    // the faces with monospaced digits cannot ask for them.
    readonly property string family: "Inter"
    readonly property string monoFamily: "JetBrains Mono"

    // The product name in the about section, in its own typeface (shipped with the program).
    readonly property font brandFont: Qt.font({ family: "Bricolage Grotesque ExtraBold", pixelSize: 20, weight: Font.ExtraBold })
    // Inter has no width axis: the condensed and expanded widths are the font engine's.
    readonly property font displayFont: FontWidths.condensed(Qt.font({ family: family, pixelSize: 40, weight: Font.ExtraBold }))
    readonly property font scoreFont: FontWidths.condensed(Qt.font({ family: family, pixelSize: 30, weight: Font.Bold }))
    readonly property font titleFont: Qt.font({ family: family, pixelSize: 28, weight: Font.Bold })
    readonly property font bigNumberFont: Qt.font({ family: family, pixelSize: 24, weight: Font.DemiBold })
    readonly property font numberFont: Qt.font({ family: family, pixelSize: 20, weight: Font.DemiBold })
    readonly property font headingFont: Qt.font({ family: family, pixelSize: 18, weight: Font.DemiBold })
    readonly property font headlineFont: Qt.font({ family: family, pixelSize: 14, weight: Font.DemiBold })
    readonly property font bodyFont: Qt.font({ family: family, pixelSize: 13 })
    readonly property font captionFont: Qt.font({ family: family, pixelSize: 12 })
    // The explanatory lines' face, one size wherever it is named.
    readonly property font subheadlineFont: Qt.font({ family: family, pixelSize: 11 })
    // The platform's title 3, semibold where it is named so.
    readonly property font title3Font: Qt.font({ family: family, pixelSize: 15, weight: Font.DemiBold })
    readonly property font calloutFont: Qt.font({ family: family, pixelSize: 12 })
    readonly property font labelFont: FontWidths.expanded(Qt.font({ family: family, pixelSize: 11, weight: Font.Bold }))
    readonly property font badgeFont: Qt.font({ family: family, pixelSize: 11, weight: Font.Bold })
    readonly property font clockFont: Qt.font({ family: monoFamily, pixelSize: 13, weight: Font.Bold })

    // Timings in milliseconds; under reduced motion a kind either takes 200 ms or is dropped (0).
    // The page kind's is the run of its spring (MotionCurves).
    readonly property int quick: 160
    function motion(kind, reduced) {
        if (reduced)
            return (kind === "pulse" || kind === "settle") ? 0 : 200
        switch (kind) {
        case "press": return 120
        case "snap": return 200
        case "page": return MotionCurves.pageMs
        case "row": return 450
        case "pulse": return 800
        case "settle": return 300
        default: return quick
        }
    }
    // The page kind's curve: its spring, or the ease in and out under reduced motion.
    function pageEasing(reduced) { return reduced ? MotionCurves.inOut : MotionCurves.page }

    // No live glass on this platform: the glass look is its tint fill.
    readonly property bool liquidGlass: false
}
