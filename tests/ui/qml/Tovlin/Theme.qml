// A stand-in of the window's theme with the names the shared pieces read.
pragma Singleton
import QtQuick

QtObject {
    readonly property color surface: Qt.rgba(19 / 255, 17 / 255, 26 / 255, 1)
    readonly property color well: Qt.rgba(20 / 255, 18 / 255, 27 / 255, 1)
    readonly property color card: Qt.rgba(26 / 255, 23 / 255, 35 / 255, 1)
    readonly property color track: Qt.rgba(36 / 255, 32 / 255, 47 / 255, 1)
    readonly property color lavenderDeep: Qt.rgba(38 / 255, 32 / 255, 64 / 255, 1)
    readonly property color selected: Qt.rgba(42 / 255, 37 / 255, 56 / 255, 1)
    readonly property color cardEdge: Qt.rgba(42 / 255, 38 / 255, 54 / 255, 1)
    readonly property color line: Qt.rgba(46 / 255, 42 / 255, 60 / 255, 1)
    readonly property color textFaint: Qt.rgba(111 / 255, 106 / 255, 128 / 255, 1)
    readonly property color textTertiary: Qt.rgba(144 / 255, 138 / 255, 160 / 255, 1)
    readonly property color textSecondary: Qt.rgba(179 / 255, 173 / 255, 196 / 255, 1)
    readonly property color text: Qt.rgba(243 / 255, 239 / 255, 250 / 255, 1)
    readonly property color lavender: Qt.rgba(185 / 255, 166 / 255, 1, 1)
    readonly property color accent: Qt.rgba(1, 148 / 255, 102 / 255, 1)
    readonly property color green: Qt.rgba(91 / 255, 208 / 255, 138 / 255, 1)
    readonly property color red: Qt.rgba(1, 107 / 255, 122 / 255, 1)
    readonly property var tierColors: [
        ({fill: Qt.rgba(214 / 255, 201 / 255, 1, 1), text: surface}), ({fill: lavender, text: surface}),
        ({fill: Qt.rgba(143 / 255, 127 / 255, 224 / 255, 1), text: surface}), ({fill: Qt.rgba(74 / 255, 65 / 255, 112 / 255, 1), text: text}),
        ({fill: Qt.rgba(51 / 255, 45 / 255, 74 / 255, 1), text: textSecondary}), ({fill: Qt.rgba(38 / 255, 34 / 255, 54 / 255, 1), text: textTertiary})]
    readonly property font badgeFont: Qt.font({family: "Inter", pixelSize: 11, bold: true})
    readonly property font labelFont: Qt.font({family: "Inter", pixelSize: 11, bold: true})
    readonly property font captionFont: Qt.font({family: "Inter", pixelSize: 12})
    readonly property font bodyFont: Qt.font({family: "Inter", pixelSize: 13})
    readonly property font headlineFont: Qt.font({family: "Inter", pixelSize: 14, weight: Font.DemiBold})
    readonly property font headingFont: Qt.font({family: "Inter", pixelSize: 18, weight: Font.DemiBold})
    readonly property font numberFont: Qt.font({family: "Inter", pixelSize: 20, weight: Font.DemiBold})
    readonly property font bigNumberFont: Qt.font({family: "Inter", pixelSize: 24, weight: Font.DemiBold})
    readonly property font scoreFont: Qt.font({family: "Inter", pixelSize: 30, bold: true})
}
