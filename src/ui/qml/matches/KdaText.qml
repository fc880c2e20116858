pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// Kills / deaths / assists as plain decimals, the deaths in red; the caller sets the font. A
// list without the three numbers shows nothing.
Row {
    id: root
    property list<int> kda
    property font font: Theme.bodyFont
    property color color: Theme.text
    readonly property bool known: kda.length >= 3
    readonly property string spoken: known ? kda[0] + " / " + kda[1] + " / " + kda[2] : ""

    Accessible.role: Accessible.StaticText
    Accessible.name: spoken
    PlainText { text: root.known ? String(root.kda[0]) + " / " : ""; font: root.font; color: root.color }
    PlainText { objectName: "kdaDeaths"; text: root.known ? String(root.kda[1]) : ""; font: root.font; color: Theme.red }
    PlainText { text: root.known ? " / " + String(root.kda[2]) : ""; font: root.font; color: root.color }
}
