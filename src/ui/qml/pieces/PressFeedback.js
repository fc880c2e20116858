// The press feedback of every button look: the scale and the animation of a press change.
.pragma library

function scale(pressed, reduced) { return pressed && !reduced ? 0.98 : 1 }
function duration(reduced) { return reduced ? 200 : 120 }
