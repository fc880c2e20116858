pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The item gold of both sides compared: per lane and for the team, each a label, a bar centred
// on zero (our lead fills to the left) and the signed difference; the bar glides and the number
// rolls to a new difference, both at once under reduced motion. `gold` is the game part's gold
// record.
Card {
    id: card
    objectName: "goldCard"
    property var gold: null
    property bool reduced: Theme.reduced
    titleStyle: "section"
    padding: 16
    spacing: 6
    titleGap: 6
    title: gold?.title ?? ""
    titleColor: Theme.textSecondary

    PlainText {
        text: card.gold?.sub ?? ""
        font: Theme.subheadlineFont
        color: Theme.textSecondary
    }
    Repeater {
        model: card.gold?.rows ?? null
        RowLayout {
            id: row
            required property string label
            required property string text
            required property real diff
            required property real total
            objectName: "goldRow"
            Layout.fillWidth: true
            Layout.preferredHeight: 22
            spacing: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: label + " " + text
            PlainText {
                text: row.label
                font: Theme.subheadlineFont
                color: Theme.textSecondary
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.minimumWidth: 6
            }
            CenteredDeltaBar {
                objectName: "goldBar"
                Layout.preferredWidth: 80
                Layout.preferredHeight: 8
                value: row.total >= 1 ? Math.max(-1, Math.min(1, 2 * row.diff / row.total)) : 0
                Accessible.ignored: true
                Behavior on value {
                    enabled: !card.reduced
                    // Response 0.3 s, damping fraction 1: stiffness and damping times Qt's 16 ms step.
                    SpringAnimation { spring: 7.02; damping: 0.67; epsilon: 0.002 }
                }
            }
            NumberText {
                objectName: "goldNumber"
                text: row.text
                key: row.text
                reduced: card.reduced
                font.pixelSize: Theme.calloutFont.pixelSize
                font.weight: Font.Bold
                color: Theme.text
                horizontalAlignment: Text.AlignRight
                Layout.minimumWidth: 52
            }
        }
    }
    PlainText {
        text: card.gold?.foot ?? ""
        font: Theme.subheadlineFont
        color: Theme.textSecondary
    }
}
