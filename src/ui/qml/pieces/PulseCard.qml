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

    // The glow and the ring change on every frame of a swell. They are drawn through four bands
    // around the card's edge (each clipped to its band, the bands side by side in whole points),
    // so a frame repaints the bands and not the card within them. The bands reach past the glow
    // outside and past the rounded corners inside, where the hollow glow draws nothing.
    readonly property int bandReach: Math.ceil(pulse.glowBlur) + 3
    readonly property int bandInset: Math.ceil(pulse.radius) + 3
    readonly property int wholeWidth: Math.round(pulse.width)
    readonly property int wholeHeight: Math.round(pulse.height)
    readonly property int topEnd: Math.min(pulse.bandInset, Math.floor(pulse.wholeHeight / 2))
    readonly property int bottomStart: Math.max(pulse.wholeHeight - pulse.bandInset, pulse.topEnd)
    readonly property int sideDepth: Math.min(4, Math.floor(pulse.wholeWidth / 2))
    // The glow: opacity 0.16 and radius 12 at rest, swelling with the phase to 0.40 and 20.
    readonly property color glowColor: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.16 + 0.24 * pulse.phase)
    readonly property real glowBlur: 12 + 8 * pulse.phase
    readonly property real ringOpacity: (0.10 + 0.15 * pulse.phase) / 0.25

    component Band: Item {
        id: band
        clip: true
        Shadow {
            objectName: "pulseGlow"
            x: -band.x
            y: -band.y
            width: pulse.width
            height: pulse.height
            cornerRadius: pulse.radius
            color: pulse.glowColor
            blur: pulse.glowBlur
            // Around the card only: a see-through card shows no glow through its ground.
            hollow: true
        }
        Rectangle {
            objectName: "pulseRing"
            x: -band.x - 2.75 - 2
            y: -band.y - 2.75 - 2
            width: pulse.width + 2 * (2.75 + 2)
            height: pulse.height + 2 * (2.75 + 2)
            radius: pulse.radius + 2.75 + 2
            color: "transparent"
            border.width: 4
            border.color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.25)
            opacity: pulse.ringOpacity
            antialiasing: true
        }
    }
    Band {
        objectName: "pulseBandTop"
        x: -pulse.bandReach
        y: -pulse.bandReach
        width: pulse.wholeWidth + 2 * pulse.bandReach
        height: pulse.bandReach + pulse.topEnd
    }
    Band {
        objectName: "pulseBandBottom"
        x: -pulse.bandReach
        y: pulse.bottomStart
        width: pulse.wholeWidth + 2 * pulse.bandReach
        height: pulse.wholeHeight + pulse.bandReach - pulse.bottomStart
    }
    Band {
        objectName: "pulseBandLeft"
        x: -pulse.bandReach
        y: pulse.topEnd
        width: pulse.bandReach + pulse.sideDepth
        height: pulse.bottomStart - pulse.topEnd
    }
    Band {
        objectName: "pulseBandRight"
        x: pulse.wholeWidth - pulse.sideDepth
        y: pulse.topEnd
        width: pulse.sideDepth + pulse.bandReach
        height: pulse.bottomStart - pulse.topEnd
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
