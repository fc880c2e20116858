import QtQuick
import QtQuick.Layouts
import Tovlin
import "../panel"
import "../pieces"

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
    Repeater {
        model: root.duel.rows || null
        RowLayout {
            required property var model
            spacing: 16
            PlainText { text: model.minute + ":00"; font: Theme.captionFont; color: Theme.textSecondary; Layout.preferredWidth: 40 }
            Repeater {
                model: [parent.model.cs, parent.model.gold, parent.model.xp]
                PlainText {
                    required property var modelData
                    required property int index
                    text: parent.parent.model.text[index] || ""
                    font: Theme.captionFont
                    color: modelData > 0 ? Theme.green : (modelData < 0 ? Theme.red : Theme.textSecondary)
                    horizontalAlignment: Text.AlignRight
                    Layout.preferredWidth: 60
                }
            }
        }
    }
}
