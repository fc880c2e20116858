pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// "Champions that suit you": up to five suggestions with their tier and reason, or the note
// that there is too little to go on.
Card {
    id: card
    property var pool: ({})
    property var screen: null
    property string lane

    title: pool.fitTitle || ""
    titleStyle: "headline"
    titleGap: 8
    spacing: 8
    PlainText {
        objectName: "fitEmpty"
        visible: !!card.pool.fitEmpty
        text: card.pool.fitEmpty || ""
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Flow {
        Layout.fillWidth: true
        spacing: 10
        Repeater {
            model: card.pool.fit || null
            Rectangle {
                id: fit
                required property var champion
                required property int tier
                required property string tierText
                required property string reason
                objectName: "fit." + champion.id
                width: 220
                height: 52
                radius: 10
                color: Theme.well
                transform: [lift.rise]
                Accessible.role: Accessible.Button
                Accessible.name: champion.name
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 8
                    spacing: 8
                    Icon { size: 34; round: true; source: fit.champion.icon || "" }
                    ColumnLayout {
                        spacing: 2
                        Layout.fillWidth: true
                        RowLayout {
                            spacing: 5
                            PlainText { text: fit.champion.name; font: Theme.headlineFont }
                            TierChip { tier: fit.tier; text: fit.tierText }
                        }
                        PlainText { text: fit.reason; font: Theme.captionFont; color: Theme.textSecondary; elide: Text.ElideRight; Layout.fillWidth: true }
                    }
                }
                Lift { id: lift }
                TapHandler { onTapped: card.screen.run("champion", { champion: fit.champion.id, lane: card.lane }) }
            }
        }
    }
    PlainText {
        visible: !!card.pool.fitNote
        text: card.pool.fitNote || ""
        font: Theme.captionFont
        color: Theme.textTertiary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
