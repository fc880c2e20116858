import QtQuick
import QtQuick.Layouts
import Tovlin

// The quick-play card (a swiftplay record): the two tick boxes, the apply button with its hint
// and outcome, and one column per slot with the slot's build.
Item {
    id: card
    property var swiftplay: ({})
    property var panel: null
    readonly property var apply: swiftplay.apply || ({})

    implicitWidth: column.implicitWidth + 28
    implicitHeight: column.implicitHeight + 28

    Panel { anchors.fill: parent }
    ColumnLayout {
        id: column
        x: 14
        y: 14
        width: card.width - 28
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: card.apply.checks || null
                CheckLine {
                    required property var model
                    objectName: "check." + model.key
                    title: model.title
                    checked: model.on
                    enabled: model.enabled
                    onToggled: (wanted) => { if (card.panel) card.panel.run("setting", { key: model.key, on: wanted }) }
                }
            }
            Item { Layout.fillWidth: true }
            Loader {
                Layout.preferredWidth: 220
                // Dimmed while the apply is not offered.
                opacity: card.apply.enabled ? 1 : 0.45
                sourceComponent: card.apply.primary ? primaryButton : secondaryButton
            }
        }
        Note { text: card.swiftplay.hint || "" }
        PlainText {
            objectName: "applyFailed"
            visible: card.apply.state === "failed" && text.length > 0
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: card.apply.failed || ""
            font: Theme.captionFont
            color: Theme.red
        }
        PlainText {
            objectName: "applyApplied"
            visible: !!card.apply.applied
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: card.apply.applied ? card.apply.applied.text : ""
            font: Theme.captionFont
            color: card.apply.applied ? Theme.tint(card.apply.applied.tint) : Theme.green
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 24
            Repeater {
                model: card.swiftplay.slots || null
                ColumnLayout {
                    required property var model
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 6
                    PlainText {
                        objectName: "slotTitle"
                        text: model.title
                        font: Theme.headlineFont
                        Layout.fillWidth: true
                        elide: Text.ElideRight
                    }
                    BuildPreview {
                        visible: !!model.build
                        Layout.topMargin: 4
                        Layout.bottomMargin: 4
                        build: model.build || ({})
                        starter: true
                    }
                    Note { text: model.build ? "" : model.missing || "" }
                }
            }
        }
    }

    Component {
        id: primaryButton
        PrimaryButton {
            objectName: "applySwiftplay"
            text: card.apply.button || ""
            enabled: card.apply.enabled
            onClicked: if (card.panel) card.panel.run("applySwiftplay")
        }
    }
    Component {
        id: secondaryButton
        SecondaryButton {
            objectName: "applySwiftplay"
            text: card.apply.button || ""
            enabled: card.apply.enabled
            onClicked: if (card.panel) card.panel.run("applySwiftplay")
        }
    }
}
