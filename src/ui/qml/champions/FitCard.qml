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
    titleStyle: "caps"
    titleGap: 8
    spacing: 8
    PlainText {
        objectName: "fitEmpty"
        visible: !!card.pool.fitEmpty
        text: card.pool.fitEmpty || ""
        font: Theme.bodyFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    // The suggestions share the card's width.
    RowLayout {
        objectName: "fitRows"
        visible: (card.pool.fit ? card.pool.fit.count : 0) > 0
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: card.pool.fit || null
            Item {
                id: fit
                required property var champion
                required property int tier
                required property string tierText
                required property string reason
                required property var menu
                objectName: "fit." + champion.id
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                implicitHeight: 48
                transform: [lift.rise]
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 4
                    anchors.rightMargin: 4
                    spacing: 8
                    Icon { size: 32; source: fit.champion.icon || "" }
                    ColumnLayout {
                        spacing: 2
                        Layout.fillWidth: true
                        RowLayout {
                            spacing: 6
                            PlainText { text: fit.champion.name; font: Theme.headlineFont; elide: Text.ElideRight; Layout.maximumWidth: Math.max(0, fit.width - 96) }
                            TierChip { tier: fit.tier; text: fit.tierText }
                        }
                        PlainText { text: fit.reason; font: Theme.captionFont; color: Theme.textSecondary; elide: Text.ElideRight; Layout.fillWidth: true }
                    }
                }
                Lift { id: lift }
                // The pick-list entry as the reader's action, beside the press that opens the page.
                AccessibleActions {
                    anchors.fill: parent
                    label: fit.champion.name
                    pressable: true
                    names: fit.menu && fit.menu.enabled ? [fit.menu.title] : []
                    Accessible.role: Accessible.Button
                    onActivated: card.screen.run("champion", { champion: fit.champion.id, lane: card.lane })
                    onTriggered: (name) => { if (fit.menu)
                        card.screen.run("list", { key: fit.menu.on ? "remove" : "add", champion: fit.champion.id, lane: fit.menu.lane }) }
                }
                TapHandler {
                    acceptedButtons: Qt.LeftButton
                    onTapped: card.screen.run("champion", { champion: fit.champion.id, lane: card.lane })
                }
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: if (fit.menu) card.screen.openListMenu(fit, fit.champion.id, fit.menu)
                }
            }
        }
    }
    PlainText {
        visible: !!card.pool.fitNote
        text: card.pool.fitNote || ""
        font: Theme.captionFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
