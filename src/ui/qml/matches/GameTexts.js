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

