// The gold bars' fill: twice the share `diff` is of `total`, kept within ±1; 0 without a total.
.pragma library

function of(diff, total) { return total >= 1 ? Math.max(-1, Math.min(1, 2 * diff / total)) : 0 }
