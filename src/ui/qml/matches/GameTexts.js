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

// The rows of a keyed list (or a plain list) as an array of maps.
function rows(list) {
    if (!list) return []
    if (Array.isArray(list)) return list
    var out = []
    var n = list.count !== undefined ? list.count : (list.length || 0)
    for (var i = 0; i < n; ++i) out.push(list.get ? list.get(i) : list[i])
    return out
}

// A field of every row.
function column(list, field) {
    return rows(list).map(function (row) { return row[field] })
}

