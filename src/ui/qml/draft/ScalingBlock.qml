pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// A team's scaling in its column (a scaling record): the title with the phase labels (the
// strongest phases bold), moving under the title when they do not fit beside it; a bar per
// phase; the note on champions left out for lack of data.
ColumnLayout {
    id: block
    objectName: "scalingBlock"
    property var scaling: null
    property bool ours: true
    readonly property KeyedListModel phases: scaling?.phases ?? null
    readonly property int count: phases ? phases.count : 0
    readonly property int largest: {
        let best = -99
        for (let i = 0; i < count; ++i) best = Math.max(best, phases.get(i).step)
        return best
    }
    // Side by side needs the title, 6, a spacer of at least 4, 6, then the labels.
    readonly property bool stacked: titleText.implicitWidth + 6 + 4 + 6 + labels.implicitWidth > width

    spacing: 5

    HoverHandler { id: hover }
    HelpTip { shown: hover.hovered; text: block.scaling?.help ?? "" }

    GridLayout {
        columns: block.stacked ? 1 : 3
        columnSpacing: 6
        rowSpacing: 0
        Layout.fillWidth: true
        PlainText {
            id: titleText
            objectName: "scalingTitle"
            topPadding: 2
            text: block.scaling?.title ?? ""
            font: Theme.subheadlineFont
            color: Theme.textTertiary
        }
        Item { visible: !block.stacked; Layout.fillWidth: true; Layout.minimumWidth: 4 }
        Row {
            id: labels
            spacing: 4
            Repeater {
                model: block.phases
                PlainText {
                    required property string name
                    required property int step
                    required property int index
                    readonly property bool strongest: step === block.largest
                    objectName: "scalingLabel." + index
                    topPadding: 2
                    text: (index > 0 ? "\u00b7 " : "") + name
                    font.family: Theme.subheadlineFont.family
                    font.pixelSize: Theme.subheadlineFont.pixelSize
                    font.weight: strongest ? Font.Bold : Font.Normal
                    color: strongest ? Theme.text : Theme.textSecondary
                }
            }
        }
    }
    RowLayout {
        visible: block.count > 0
        Layout.fillWidth: true
        spacing: 4
        Repeater {
            model: block.phases
            RateFill {
                required property string name
                required property int step
                objectName: "scalingBar"
                Layout.fillWidth: true
                implicitHeight: 4
                fill: DraftLayout.scalingFill(step)
                fillColor: block.ours ? Theme.lavender : Theme.textSecondary
                Accessible.ignored: false
                Accessible.role: Accessible.StaticText
                Accessible.name: name + ": " + (step + 3) + "/5"
            }
        }
    }
    PlainText {
        visible: text.length > 0
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: block.scaling?.missing || ""
        font: Theme.subheadlineFont
        color: Theme.textTertiary
    }
}
