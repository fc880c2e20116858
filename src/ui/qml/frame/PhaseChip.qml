pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// On the other pages during a session: the phase, the player's turn, the way back to Live and
// the pin that keeps the shown page.
Rectangle {
    id: chip
    property var phase: null   // the tree's phase chip, or null
    readonly property string phaseText: chip.phase?.text ?? ""
    readonly property string turnText: chip.phase?.turn ?? ""
    property bool turn: false
    property string clientPhase: ""  // the client's phase word
    signal openLive()
    signal stayToggled(bool on)

    implicitHeight: row.implicitHeight + 8
    implicitWidth: row.implicitWidth + 24
    radius: height / 2
    color: Theme.raised

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Rectangle {
            objectName: "phaseChipTurnDot"
            visible: chip.turnText.length > 0
            Accessible.ignored: true
            implicitWidth: 8
            implicitHeight: 8
            radius: 4
            color: Theme.accent
        }
        PlainText {
            objectName: "phaseChipText"
            visible: text.length > 0
            text: chip.phaseText
            font: Theme.captionFont
            color: Theme.text
        }
        // The countdown in champion select, the time in the queue while matchmaking.
        SessionClock {
            objectName: "phaseChipClock"
            id: phaseClock
            counting: chip.clientPhase === "ChampSelect" && Clocks.hasDeadline
            visible: phaseClock.counting || Clocks.queueing
        }
        PlainText {
            visible: text.length > 0
            text: chip.turnText.length > 0 ? "· " + chip.turnText : ""
            font: Theme.captionFont
            color: Theme.text
        }
        AbstractButton {
            objectName: "phaseChipOpen"
            onClicked: chip.openLive()
            contentItem: PlainText {
                text: chip.phase?.open ?? ""
                font: Theme.calloutFont
                color: Theme.lavender
            }
        }
        AbstractButton {
            id: stay
            objectName: "phaseChipStay"
            readonly property bool on: chip.phase?.stay ?? false
            HelpTip { shown: stay.hovered; text: chip.phase?.stayHelp ?? "" }
            hoverEnabled: true
            Accessible.name: chip.phase?.stayLabel ?? ""
            // A toggle for the reader: its on/off state.
            Accessible.role: Accessible.CheckBox
            Accessible.checkable: true
            Accessible.checked: stay.on
            onClicked: chip.stayToggled(!stay.on)
            contentItem: PlainText {
                objectName: "phaseChipPin"
                // The symbol font has only the filled pin: off, it is drawn as its outline.
                text: Icons.glyph(stay.on ? "pin.fill" : "pin")
                font.family: Icons.family
                font.pixelSize: 13
                color: stay.on ? Theme.text : "transparent"
                style: stay.on ? Text.Normal : Text.Outline
                styleColor: Theme.textSecondary
            }
        }
    }
}
