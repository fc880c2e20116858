// The fraction a formatted percent text stands for ("53.1%", "53,1 %"); NaN without digits.
.pragma library

function fraction(text) {
    const digits = String(text || "").replace(",", ".").match(/[0-9]+(\.[0-9]+)?/)
    return digits ? Number(digits[0]) / 100 : NaN
}

// The rate bar's fill of a win rate: 0 at 44 % and below, full at 58 % and above.
function barFill(text) {
    const rate = fraction(text)
    return isNaN(rate) ? 0 : Math.min(Math.max((rate - 0.44) / 0.14, 0), 1)
}
