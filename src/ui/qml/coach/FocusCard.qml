pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The focus card: the area to work on, the pattern it comes from, what to try and the
// coach's reason, then the challenge (running with its dots and Stop, or suggested with
// Start); before the first overview only what it will hold.
Card {
    implicitWidth: 0
    Layout.fillWidth: true
    id: card
    objectName: "focusCard"
    property var page: null
    property var focusPart: ({})
    readonly property var challenge: focusPart.challenge || null
    readonly property string challengeState: !challenge ? "none" : challenge.headline ? "running" : challenge.line ? "suggested" : "none"

    spacing: 8

    BlockTitle { title: card.focusPart.title || ""; color: Theme.lavender }
    CoachText {
        objectName: "focusFirst"
        visible: !!card.focusPart.first
        text: card.focusPart.first || ""
        font.pixelSize: 13
        color: Theme.textSecondary
    }
    CoachText {
        objectName: "focusArea"
        visible: !!card.focusPart.area
        text: card.focusPart.area || ""
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }
    CoachText {
        visible: !!card.focusPart.from
        text: card.focusPart.from || ""
        color: Theme.textSecondary
    }
    CoachText {
        visible: !!card.focusPart.options
        text: card.focusPart.options || ""
        color: Theme.textSecondary
    }
    CoachText {
        objectName: "focusReason"
        visible: !!card.focusPart.reason
        text: card.focusPart.reason || ""
        font.pixelSize: 13
    }

    // Running.
    CoachText {
        objectName: "challengeTarget"
        visible: card.challengeState === "running"
        text: card.challenge && card.challenge.headline ? card.challenge.headline : ""
        font.pixelSize: 14
        font.weight: Font.DemiBold
    }
    Row {
        objectName: "challengeDots"
        visible: card.challengeState === "running"
        spacing: 6
        Accessible.role: Accessible.StaticText
        Accessible.name: card.challenge && card.challenge.progress ? card.challenge.progress : ""
        GameDots {
            anchors.verticalCenter: parent.verticalCenter
            marks: card.challenge && card.challenge.dots ? card.challenge.dots : []
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 4
            text: card.challenge && card.challenge.progress ? card.challenge.progress : ""
            textFormat: Text.PlainText
            font.family: Theme.family
            font.pixelSize: 12
            color: Theme.textSecondary
        }
    }
    CoachText {
        visible: card.challengeState === "running"
        text: card.focusPart.looksBack || ""
        color: Theme.textSecondary
    }
    Text {
        objectName: "challengeStop"
        visible: card.challengeState === "running"
        text: card.challenge && card.challenge.stop ? card.challenge.stop : ""
        textFormat: Text.PlainText
        font.family: Theme.family
        font.pixelSize: 12
        color: Theme.lavender
        Accessible.role: Accessible.Button
        Accessible.name: text
        Accessible.onPressAction: card.page.run("challengeStop")
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: card.page.run("challengeStop")
        }
    }

    // Suggested.
    CoachText {
        objectName: "challengeSuggest"
        visible: card.challengeState === "suggested"
        text: card.challenge && card.challenge.line ? card.challenge.line : ""
        font.pixelSize: 13
    }
    RowLayout {
        visible: card.challengeState === "suggested"
        Layout.fillWidth: true
        spacing: 12
        PrimaryButton {
            objectName: "challengeStart"
            text: card.challenge && card.challenge.start ? card.challenge.start : ""
            font.family: Theme.family
            font.pixelSize: 13
            font.weight: Font.Bold
            implicitWidth: implicitContentWidth + 32
            Layout.minimumWidth: implicitWidth
            onClicked: card.page.run("challengeStart")
        }
        CoachText {
            text: card.focusPart.looksBack || ""
            color: Theme.textSecondary
        }
    }
    CoachText {
        visible: card.challengeState === "suggested"
        text: card.challenge && card.challenge.counts ? card.challenge.counts : ""
        color: Theme.textSecondary
    }
}
