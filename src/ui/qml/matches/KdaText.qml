import QtQuick
import Tovlin

// Kills / deaths / assists as plain decimals, the deaths in red; the caller sets the font.
Row {
    id: root
    property var kda: []
    property font font: Theme.bodyFont
    property color color: Theme.text
    readonly property var parts: kda ? [kda[0], kda[1], kda[2]] : []
    readonly property string spoken: parts.length === 3 ? parts.join(" / ") : ""

    Accessible.role: Accessible.StaticText
    Accessible.name: spoken
    PlainText { text: root.parts.length === 3 ? String(root.parts[0]) + " / " : ""; font: root.font; color: root.color }
    PlainText { objectName: "kdaDeaths"; text: root.parts.length === 3 ? String(root.parts[1]) : ""; font: root.font; color: Theme.red }
    PlainText { text: root.parts.length === 3 ? " / " + String(root.parts[2]) : ""; font: root.font; color: root.color }
}
