import QtQuick
import QtQuick.Layouts
import Tovlin

// The item gold of both sides compared: per lane and for the team, each a label, a bar centred
// on zero (our lead fills to the left) and the signed difference. `gold` is the game part's
// gold record.
Card {
    titleStyle: "section"
    padding: 12
    spacing: 6
    titleGap: 6
    id: card
    objectName: "goldCard"
    property var gold: ({})
    title: gold.title || ""
    titleColor: Theme.textSecondary

    PlainText {
        text: card.gold.sub || ""
        font.pixelSize: 13
        color: Theme.textSecondary
    }
    Repeater {
        model: card.gold.rows || null
        RowLayout {
            required property var model
            objectName: "goldRow"
            Layout.fillWidth: true
            Layout.preferredHeight: 22
            spacing: 10
            Accessible.role: Accessible.StaticText
            Accessible.name: model.label + " " + model.text
            PlainText {
                text: parent.model.label
                font.pixelSize: 13
                color: Theme.textSecondary
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.minimumWidth: 6
            }
            CenteredDeltaBar {
                Layout.preferredWidth: 80
                Layout.preferredHeight: 8
                value: parent.model.total >= 1 ? Math.max(-1, Math.min(1, 2 * parent.model.diff / parent.model.total)) : 0
                Accessible.ignored: true
            }
            PlainText {
                text: parent.model.text
                font.pixelSize: 13
                font.weight: Font.Bold
                color: Theme.text
                horizontalAlignment: Text.AlignRight
                Layout.minimumWidth: 52
            }
        }
    }
    PlainText {
        text: card.gold.foot || ""
        font.pixelSize: 13
        color: Theme.textSecondary
    }
}
