pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The lane duel (a duel record): the lane opponent and, per checked minute, the CS, gold and
// experience leads as signed texts, green when ahead and red when behind.
ColumnLayout {
    id: root
    property var duel: ({})
    spacing: 6

    RowLayout {
        spacing: 8
        Icon { visible: !!root.duel.opponent; size: 22; round: true; source: root.duel.opponent && root.duel.opponent.icon ? root.duel.opponent.icon : "" }
        PlainText { text: root.duel.title || ""; font: Theme.headlineFont }
        PlainText { text: root.duel.opponent ? root.duel.opponent.name : ""; color: Theme.textSecondary }
    }
    RowLayout {
        spacing: 16
        Item { Layout.preferredWidth: 40 }
        Repeater {
            model: root.duel.labels || []
            PlainText { required property var modelData; text: modelData; font: Theme.captionFont; color: Theme.textTertiary; horizontalAlignment: Text.AlignRight; Layout.preferredWidth: 60 }
        }
    }
    Repeater {
        model: root.duel.rows || null
        RowLayout {
            id: duelRow
            required property var model
            readonly property var leads: [model.cs, model.gold, model.xp]
            readonly property var texts: model.text || []
            spacing: 16
            PlainText { text: duelRow.model.minute + ":00"; font: Theme.captionFont; color: Theme.textSecondary; Layout.preferredWidth: 40 }
            Repeater {
                model: 3
                PlainText {
                    required property int index
                    readonly property var lead: duelRow.leads[index]
                    text: duelRow.texts[index] || ""
                    font: Theme.captionFont
                    color: lead > 0 ? Theme.green : (lead < 0 ? Theme.red : Theme.textSecondary)
                    horizontalAlignment: Text.AlignRight
                    Layout.preferredWidth: 60
                }
            }
        }
    }
}
