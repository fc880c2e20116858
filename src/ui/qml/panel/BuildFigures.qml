pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The build's figures from a build header record: the win rate, pick rate and games side by
// side, coloured by the win rate's tone; without them, the off-role note.
ColumnLayout {
    id: figures
    property var header: null
    readonly property int count: header?.stats?.count ?? 0
    // The tone of the first figure that has one (the win rate's).
    readonly property string tone: {
        for (let i = 0; i < count; ++i) {
            const stat = header.stats.get(i)
            if (stat.tone) return stat.tone
        }
        return "neutral"
    }

    spacing: 6

    RowLayout {
        visible: figures.count > 0
        spacing: 28
        Repeater {
            model: figures.header?.stats ?? null
            ColumnLayout {
                id: stat
                required property string value
                required property string label
                spacing: 2
                PlainText {
                    text: stat.value
                    font: Theme.numberFont
                    color: Theme.tone(figures.tone)
                }
                PlainText { text: stat.label; font: Theme.captionFont; color: Theme.tone(figures.tone); opacity: 0.8 }
            }
        }
    }
    PlainText {
        visible: figures.count === 0 && text.length > 0
        text: figures.header?.offRole || ""
        font: Theme.bodyFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        Layout.maximumWidth: 320
    }
}
