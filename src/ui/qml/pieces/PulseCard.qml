pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The turn frame around a card while `active` (the player's ban or pick turn): an accent
// outline, a faint outer ring and an accent glow behind; switching it on, and each change of
// `trigger` while on, swells them twice (four steps of 0.8 s), then they rest. A card made
// while its page comes in rests: returning to a page does not replay the pulse. Under reduced
// motion the resting frame shows without a pulse. Place it behind the card at the card's size:
// the glow shows around the card and the frame lies just outside its edge.
Item {
    id: pulse
    property bool active: false
    property int trigger: 0
    property bool reduced: Theme.reduced
    property real radius: 16
    property real phase

    visible: active

    // The glow: opacity 0.16 and radius 12 at rest, swelling with the phase to 0.40 and 20.
    Shadow {
        objectName: "pulseGlow"
        anchors.fill: parent
        cornerRadius: pulse.radius
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16 + 0.24 * pulse.phase)
        blur: 12 + 8 * pulse.phase
        // Around the card only: a see-through card shows no glow through its ground.
        hollow: true
    }
    Rectangle {
        objectName: "pulseRing"
        anchors.fill: parent
        anchors.margins: -2.75 - 2
        radius: pulse.radius + 2.75 + 2
        color: "transparent"
        border.width: 4
        border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
        opacity: (0.10 + 0.15 * pulse.phase) / 0.25
        antialiasing: true
    }
    Rectangle {
        objectName: "pulseOutline"
        anchors.fill: parent
        // The stroke is centred on the card's edge.
        anchors.margins: -0.75
        radius: pulse.radius + 0.75
        color: "transparent"
        border.width: 1.5
        border.color: Theme.accent
        antialiasing: true
    }

    function play() {
        swell.stop()
        pulse.phase = 0
        if (pulse.active && !pulse.reduced && !PageEntry.entering) swell.start()
    }
    onActiveChanged: pulse.play()
    onTriggerChanged: if (pulse.active) pulse.play()
    onReducedChanged: if (pulse.reduced) { swell.stop(); pulse.phase = 0 }

    SwellAnimation on phase {
        id: swell
        objectName: "pulseSwell"
        running: false
    }
}
