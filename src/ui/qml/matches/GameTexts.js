.pragma library

// Texts the history views build themselves from the tree's numbers.

// "m:ss" for a number of seconds: a value that is not finite or is negative reads 0:00, and a
// value beyond a day is held there, so no clock ever reads "−1:−5".
function clock(seconds) {
    var s = Number(seconds)
    if (!isFinite(s) || s < 0) s = 0
    s = Math.min(Math.floor(s), 86400)
    var m = Math.floor(s / 60)
    var r = s % 60
    return m + ":" + (r < 10 ? "0" : "") + r
}

// Seconds held to what a play command accepts (0 to a day); none for a value that is not a number.
function seconds(value) {
    var s = Number(value)
    if (value === null || value === undefined || !isFinite(s)) return null
    return Math.max(0, Math.min(86400, s))
}

// The texts that are not empty joined with " · "; an absent text counts as empty.
function joined(texts) {
    return texts.filter(function (t) { return t !== null && t !== undefined && String(t).length > 0 }).join(" · ")
}

// The rows of a keyed list as an array of maps; none for an absent list.
function rows(list) {
    var out = []
    if (!list) return out
    for (var i = 0; i < list.count; ++i) out.push(list.get(i))
    return out
}

// A field of every row.
function column(list, field) {
    return rows(list).map(function (row) { return row[field] })
}


// The symbol of an epic monster's mark ("dragon", "baron", "herald", "grubs", "atakhan").
function objectiveSymbol(kind) {
    var symbols = { dragon: "flame.fill", baron: "crown.fill", herald: "eye.fill", grubs: "ant.fill", atakhan: "bolt.fill" }
    return symbols[kind] || ""
}

// The SVG path of a rectangle w × h with corners of radius r, drawn `inset` inside its edge
// (half a stroke's width keeps the stroke inside).
function roundedFrame(w, h, r, inset) {
    var x0 = inset, y0 = inset, x1 = Math.max(inset, w - inset), y1 = Math.max(inset, h - inset)
    var k = Math.max(0, Math.min(r, (x1 - x0) / 2, (y1 - y0) / 2))
    return "M " + (x0 + k) + " " + y0 + " L " + (x1 - k) + " " + y0 +
           " A " + k + " " + k + " 0 0 1 " + x1 + " " + (y0 + k) + " L " + x1 + " " + (y1 - k) +
           " A " + k + " " + k + " 0 0 1 " + (x1 - k) + " " + y1 + " L " + (x0 + k) + " " + y1 +
           " A " + k + " " + k + " 0 0 1 " + x0 + " " + (y1 - k) + " L " + x0 + " " + (y0 + k) +
           " A " + k + " " + k + " 0 0 1 " + (x0 + k) + " " + y0 + " Z"
}

// The symbol of a recording marker's kind.
function markerSymbol(kind) {
    var symbols = { kill: "scope", death: "xmark.circle", assist: "hand.raised", multikill: "flame",
                    dragon: "lizard", baron: "crown", herald: "eye", turret: "building.columns" }
    return symbols[kind] || ""
}
