pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The ARAM build's popular augments (an augments record, champion select only): six bars while
// they load, else the failure line, the augments numbered from 1 with their text (two lines,
// all of it as help), and the note on where the order comes from. `entries`: only the numbered
// augments, each an entry that unfolds its text on a click, as the build column lists them.
BuildSection {
    id: card
    objectName: "augmentsCard"
    property var augments: null
    property bool entries: false
    property var panel: null
    readonly property int count: augments?.rows.count ?? 0
    readonly property string failed: entries ? "" : augments?.failed ?? ""
    readonly property bool loading: !entries && augments !== null && count === 0 && failed.length === 0

    visible: augments !== null
    title: Texts.label("build.augments")
    titleColor: Theme.lavender

    Repeater {
        model: card.loading ? 6 : 0
        Skeleton { Layout.fillWidth: true; implicitHeight: 40; radius: 8 }
    }
    PlainText {
        objectName: "augmentsFailed"
        visible: text.length > 0
        Layout.fillWidth: true
        text: card.failed
        font: Theme.subheadlineFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    Repeater {
        model: card.entries && card.count > 0 ? card.augments.rows : null
        RowLayout {
            id: entry
            required property int index
            required property string name
            required property string text
            objectName: "augment." + index
            Layout.fillWidth: true
            spacing: 6
            PlainText {
                text: (entry.index + 1) + "."
                font.family: Theme.family
                font.pixelSize: 12
                font.weight: Font.Bold
                color: Theme.lavender
                Layout.alignment: Qt.AlignBaseline
                Accessible.ignored: true
            }
            DescribedEntry {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                item: ({ name: entry.name, text: entry.text })
                panel: card.panel
            }
        }
    }
    Repeater {
        model: card.entries || card.loading || card.count === 0 ? null : card.augments.rows
        RowLayout {
            id: augment
            required property int index
            required property string name
            required property string text
            objectName: "augment." + index
            Layout.fillWidth: true
            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: (index + 1) + ". " + name
            Accessible.description: text
            // The rank sits on the name's baseline.
            PlainText {
                objectName: "augmentRank"
                text: (augment.index + 1) + "."
                font.family: Theme.family
                font.pixelSize: 12
                font.weight: Font.Bold
                color: Theme.lavender
                Layout.alignment: Qt.AlignBaseline
                Accessible.ignored: true
            }
            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBaseline
                baselineOffset: augmentName.y + augmentName.baselineOffset
                PlainText {
                    id: augmentName
                    objectName: "augmentName"
                    text: augment.name
                    font.family: Theme.family
                    font.pixelSize: 12
                    font.weight: Font.Bold
                    Accessible.ignored: true
                }
                PlainText {
                    Layout.fillWidth: true
                    text: augment.text
                    font: Theme.subheadlineFont
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    Accessible.ignored: true
                    HoverHandler { id: hover }
                    HelpTip { shown: hover.hovered; text: augment.text }
                }
            }
        }
    }
    PlainText {
        visible: !card.entries && !card.loading && text.length > 0
        Layout.fillWidth: true
        text: card.augments?.note ?? ""
        font: Theme.subheadlineFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
