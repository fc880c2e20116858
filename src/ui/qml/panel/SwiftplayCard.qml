pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The quick-play card (a swiftplay record): the two tick boxes, the apply button with its hint
// and outcome, and one column per slot with the slot's build.
Card {
    id: card
    property var swiftplay: ({})
    property var panel: null
    readonly property var apply: swiftplay.apply || ({})

    padding: 14
    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Repeater {
            model: card.apply.checks ?? null
            CheckLine {
                required property var model
                objectName: "check." + model.key
                title: model.title
                font: Theme.calloutFont
                checked: model.on
                enabled: model.enabled
                onToggled: (wanted) => { if (card.panel) card.panel.run("setting", { key: model.key, on: wanted }) }
            }
        }
        Item { Layout.fillWidth: true }
        // The apply button in its look, which it keeps while the apply is not offered.
        Repeater {
            model: card.apply.primary ? 1 : 0
            PrimaryButton {
                objectName: "applySwiftplay"
                Layout.preferredWidth: 220
                text: card.apply.button || ""
                enabled: card.apply.enabled === true
                onClicked: if (card.panel) card.panel.run("applySwiftplay")
            }
        }
        Repeater {
            model: card.apply.primary ? 0 : 1
            SecondaryButton {
                objectName: "applySwiftplay"
                Layout.preferredWidth: 220
                text: card.apply.button || ""
                enabled: card.apply.enabled === true
                onClicked: if (card.panel) card.panel.run("applySwiftplay")
            }
        }
    }
    Note { text: card.swiftplay.hint || "" }
    PlainText {
        objectName: "applyFailed"
        visible: card.apply.state === "failed" && text.length > 0
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: card.apply.failed || ""
        font: Theme.subheadlineFont
        color: Theme.red
    }
    // "✓ Applied" in green, then the undo hint in the secondary colour.
    AppliedLabel {
        Layout.fillWidth: true
        line: card.apply.applied ?? null
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 24
        Repeater {
            model: card.swiftplay.slots ?? null
            ColumnLayout {
                id: slotColumn
                required property string title
                required property var build
                required property var missing
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 6
                PlainText {
                    objectName: "slotTitle"
                    text: slotColumn.title
                    font: Theme.headlineFont
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                }
                BuildPreview {
                    visible: !!slotColumn.build
                    Layout.topMargin: 4
                    Layout.bottomMargin: 4
                    build: slotColumn.build
                    starter: true
                }
                Note { text: slotColumn.build ? "" : slotColumn.missing || "" }
            }
        }
    }
}
