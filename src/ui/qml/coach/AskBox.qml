pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// Questions to the coach: each question with its answer, its failure with Retry, or the
// wait with Stop; then, while nothing is being answered, the question field with Ask and the
// note, the quiet line or the example questions.
Card {
    spacing: 12
    implicitWidth: 0
    Layout.fillWidth: true
    id: box
    objectName: "askBox"
    property var page: null
    property var ask: ({})
    // Nothing is being answered here: the composer shows.
    readonly property bool composing: !!ask.placeholder
    readonly property bool usable: !!ask.open
    // The draft and the last answer, kept in the model (none without one).
    readonly property AskBoxState kept: box.page && box.page.host ? box.page.host.askBox as AskBoxState : null
    property alias draft: field.text

    // A new answer to the last question of every position is read out (not the one found
    // when the box appears, and not again when the box shows another position).
    readonly property string lastAnswer: box.kept ? box.kept.lastAnswer : ""
    // The answer last heard; none until the box has the model's state.
    property var heard: undefined
    function hear() {
        if (!box.kept) return
        if (box.heard === undefined) {
            box.heard = box.lastAnswer
        } else if (box.lastAnswer !== box.heard) {
            box.heard = box.lastAnswer
            if (box.lastAnswer.length > 0) box.answerArrived(box.lastAnswer)
        }
    }
    Component.onCompleted: {
        if (box.kept) field.text = box.kept.draft
        box.hear()
    }
    onKeptChanged: {
        if (box.kept) field.text = box.kept.draft
        box.hear()
    }
    onLastAnswerChanged: box.hear()
    signal answerArrived(string words)
    Connections {
        target: box.kept
        function onDraftChanged() {
            if (box.kept && field.text !== box.kept.draft) field.text = box.kept.draft
        }
    }

    function keep(text) {
        if (box.kept) box.kept.draft = text
    }
    function send(question) {
        if (!box.page || !box.usable) return
        const refusal = box.page.run("ask", { value: question })
        if (refusal === "") box.keep("")
    }
    // An example goes into the draft first, so a question the model refuses stays there.
    function sendExample(index, text) {
        if (!box.page) return
        box.keep(text)
        if (box.page.run("askChip", { index: index }) === "") box.keep("")
    }

    // The title and, at the end, the tag pill (anchored: a row layout kept the pill at the width
    // it had before its text came).
    Item {
        Layout.fillWidth: true
        implicitHeight: Math.max(askTitle.implicitHeight, askTag.implicitHeight)
        BlockTitle {
            id: askTitle
            anchors.verticalCenter: parent.verticalCenter
            title: box.ask.title || ""
            color: Theme.lavender
        }
        Rectangle {
            id: askTag
            objectName: "askTag"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: tagText.implicitWidth + 16
            implicitHeight: tagText.implicitHeight + 4
            width: implicitWidth
            height: implicitHeight
            radius: height / 2
            color: "transparent"
            border.width: 1
            border.color: Theme.line
            Text {
                id: tagText
                anchors.centerIn: parent
                text: box.ask.tag || ""
                textFormat: Text.PlainText
                font.family: Theme.family
                font.pixelSize: 12
                color: Theme.textSecondary
            }
        }
    }

    // The exchanges in a positioner: they go with their questions with no layout arranging them.
    Column {
        id: exchangeRows
        visible: exchangeItems.count > 0
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: box.spacing
        Repeater {
            id: exchangeItems
            model: box.ask.exchanges || null
            AskExchange {
                required property var model
                width: exchangeRows.width
                exchange: model
                retries: box.usable
                onRetried: (id) => box.page.run("askRetry", { index: id })
                // The model puts the question back into an empty draft.
                onStopped: box.page.run("askStop")
            }
        }
    }

    // The question field and Ask, dimmed and off while questions cannot go out.
    RowLayout {
        objectName: "draftRow"
        visible: box.composing
        enabled: box.usable
        opacity: box.usable ? 1 : 0.45
        Layout.fillWidth: true
        spacing: 8
        TextField {
            id: field
            objectName: "askField"
            Layout.fillWidth: true
            implicitHeight: 34
            leftPadding: 10
            rightPadding: 10
            placeholderText: box.ask.placeholder || ""
            placeholderTextColor: Theme.textTertiary
            PlainPlaceholder {}
            color: Theme.text
            font.family: Theme.family
            font.pixelSize: 13
            selectByMouse: true
            background: Rectangle {
                radius: 8
                color: Theme.well
                border.width: 1
                border.color: field.activeFocus ? Theme.lavender : Theme.line
            }
            onTextEdited: {
                const clipped = CoachLayout.clipQuestion(text)
                if (clipped !== text) {
                    const at = Math.min(cursorPosition, clipped.length)
                    text = clipped
                    cursorPosition = at
                }
                box.keep(text)
            }
            onAccepted: box.send(text)
        }
        CoachButton {
            objectName: "askSend"
            Layout.alignment: Qt.AlignVCenter
            text: box.ask.send || ""
            enabled: CoachLayout.sendable(field.text)
            onClicked: box.send(field.text)
        }
    }
    CoachNote {
        objectName: "askNote"
        visible: box.composing && !!box.ask.note
        text: box.ask.note || ""
    }
    // A positioner: the chips go with the draft with no layout arranging them.
    Column {
        objectName: "askChips"
        visible: box.composing && !!box.ask.chips && box.ask.chips.length > 0
        spacing: 6
        Repeater {
            model: box.ask.chips || []
            Rectangle {
                required property string modelData
                required property int index
                objectName: "askChip"
                implicitWidth: chipText.implicitWidth + 20
                implicitHeight: chipText.implicitHeight + 6
                radius: height / 2
                color: "transparent"
                border.width: 1
                border.color: Theme.line
                Accessible.role: Accessible.Button
                Accessible.name: modelData
                Accessible.onPressAction: box.sendExample(index, modelData)
                Text {
                    id: chipText
                    anchors.centerIn: parent
                    text: parent.modelData
                    textFormat: Text.PlainText
                    font.family: Theme.family
                    font.pixelSize: 12
                    color: Theme.textSecondary
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: box.sendExample(parent.index, parent.modelData)
                }
            }
        }
    }
    CoachText {
        objectName: "askQuiet"
        visible: box.composing && !!box.ask.quiet
        text: box.ask.quiet || ""
        color: Theme.textSecondary
    }
}
