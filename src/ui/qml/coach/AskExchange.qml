pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// One question to the coach: the question in its bubble at the trailing edge, then the
// answer's paragraphs with the left-out count and who wrote it, the failure with Retry, or
// the wait with Stop. Every text is plain text.
ColumnLayout {
    id: exchange
    objectName: "askExchange"
    property var exchange: null
    // Retry may be pressed (questions can go out now).
    property bool retries: true
    signal retried(var id)
    signal stopped(string question)

    readonly property bool answered: !!(exchange.exchange && exchange.exchange.answer)
    readonly property bool failed: !!(exchange.exchange && exchange.exchange.failure)
    readonly property bool pending: !!(exchange.exchange && exchange.exchange.working)
    spacing: 12

    // The question's bubble: never nearer than 40 to the leading edge.
    Item {
        Layout.fillWidth: true
        implicitHeight: bubble.height
        Rectangle {
            id: bubble
            objectName: "askBubble"
            anchors.right: parent.right
            // The question's own width, measured apart from the wrapped text (whose natural
            // width follows the width it is given).
            width: Math.max(0, Math.min(natural.implicitWidth + 24, parent.width - 40))
            height: question.implicitHeight + 16
            radius: 12
            color: Theme.raised
            // The corner under the trailing edge is nearly square.
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 12
                height: 12
                radius: 4
                color: parent.color
            }
            Text {
                id: natural
                visible: false
                text: question.text
                textFormat: Text.PlainText
                font: question.font
            }
            Text {
                id: question
                x: 12
                y: 8
                width: parent.width - 24
                text: exchange.exchange ? exchange.exchange.question : ""
                textFormat: Text.PlainText
                font.family: Theme.family
                font.pixelSize: 13
                color: Theme.text
                wrapMode: Text.Wrap
            }
        }
    }

    // The paragraphs in a positioner: they go with the answer with no layout arranging them.
    Column {
        id: paragraphs
        visible: paragraphItems.count > 0
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: exchange.spacing
        Repeater {
            id: paragraphItems
            model: exchange.answered ? exchange.exchange.answer : []
            CoachText {
                required property string modelData
                objectName: "askParagraph"
                width: paragraphs.width
                text: modelData
                font.pixelSize: 13
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.2 + 3.5
            }
        }
    }
    DroppedLabel {
        objectName: "answerDropped"
        visible: exchange.answered && !!exchange.exchange.dropped
        Layout.fillWidth: true
        text: exchange.exchange && exchange.exchange.dropped ? exchange.exchange.dropped : ""
        help: exchange.exchange && exchange.exchange.droppedHelp ? exchange.exchange.droppedHelp : ""
    }
    CoachText {
        objectName: "askSource"
        visible: exchange.answered && !!exchange.exchange.source
        text: exchange.exchange && exchange.exchange.source ? exchange.exchange.source : ""
        color: Theme.textTertiary
        HoverHandler { id: sourceHover }
        HelpTip { shown: sourceHover.hovered && !!(exchange.exchange && exchange.exchange.usage); text: exchange.exchange && exchange.exchange.usage ? exchange.exchange.usage : "" }
    }

    CoachNote {
        objectName: "askFailure"
        visible: exchange.failed
        alert: true
        text: exchange.failed ? exchange.exchange.failure : ""
        button: exchange.failed && exchange.exchange.retry ? exchange.exchange.retry : ""
        onClicked: exchange.retried(exchange.exchange.id)
        buttonEnabled: exchange.retries
    }

    ColumnLayout {
        objectName: "askWorking"
        visible: exchange.pending
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: [16, 56, 130]
            Skeleton {
                required property int modelData
                Layout.fillWidth: true
                Layout.rightMargin: modelData
                implicitHeight: 14
                radius: 4
            }
        }
        RowLayout {
            Layout.fillWidth: true
            // Still under reduced motion, in its place.
            WaitIndicator {
                objectName: "askSpinner"
                size: 16
                running: exchange.pending
            }
            CoachText {
                text: exchange.exchange && exchange.exchange.working ? exchange.exchange.working : ""
                color: Theme.textSecondary
            }
            CoachButton {
                objectName: "askStop"
                text: exchange.exchange && exchange.exchange.stop ? exchange.exchange.stop : ""
                onClicked: exchange.stopped(exchange.exchange.question)
            }
        }
    }
}
