import QtQuick
import QtQuick.Layouts
import Tovlin
import "../frame"
import "../pieces"
import "../panel"

// The swap and trade offers (a swaps record): one line per offer received or sent, a
// received one with Accept and Decline; side by side from 600 wide. The failure line shows
// while a request failed, with or without offers; everything waits while a swap runs.
Item {
    id: notice
    objectName: "swapNotice"
    property var swaps: null
    property var panel: null
    property string skin: "a"
    readonly property int count: swaps && swaps.rows ? swaps.rows.count : 0
    readonly property bool failed: !!swaps && !!swaps.failed
    readonly property bool wide: DraftLayout.wideSwapRows(width)

    readonly property bool shown: count > 0 || failed
    visible: shown
    implicitHeight: shown ? rows.implicitHeight + 24 : 0

    Panel { anchors.fill: parent; skin: notice.skin; ground: Theme.raised }
    ColumnLayout {
        id: rows
        x: 12
        y: 12
        width: notice.width - 24
        spacing: 8
        Repeater {
            model: notice.swaps ? notice.swaps.rows : null
            GridLayout {
                required property var model
                objectName: "swap." + model.kind + "." + model.id
                Layout.fillWidth: true
                columns: notice.wide ? 4 : 1
                columnSpacing: 10
                rowSpacing: 6
                PlainText {
                    objectName: "swapText"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: model.text
                    font: Theme.bodyFont
                }
                PlainText {
                    visible: text.length > 0
                    text: model.outcome || ""
                    font: Theme.captionFont
                    color: Theme.textSecondary
                }
                PrimaryButton {
                    objectName: "swapAccept"
                    visible: model.incoming
                    enabled: !notice.swaps.busy
                    text: notice.swaps.accept
                    onClicked: if (notice.panel) notice.panel.run("swap", { key: model.kind, swap: model.id, value: "accept" })
                }
                SecondaryButton {
                    objectName: "swapDecline"
                    visible: model.incoming
                    enabled: !notice.swaps.busy
                    text: notice.swaps.decline
                    onClicked: if (notice.panel) notice.panel.run("swap", { key: model.kind, swap: model.id, value: "decline" })
                }
            }
        }
        PlainText {
            objectName: "swapFailed"
            visible: notice.failed
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: notice.swaps && notice.swaps.failed ? notice.swaps.failed : ""
            font: Theme.captionFont
            color: Theme.red
        }
    }
}
