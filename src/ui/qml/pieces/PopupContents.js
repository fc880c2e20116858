// A pop-up's contents laid out in full before it shows: held out of the window while closed,
// its lists and positioners may not have placed the rows that came after they were built.
.pragma library

// Each item before and after its children: a list makes its rows, the rows take their sizes,
// then the list places them at those sizes.
function layOut(item) {
    if (!item) return
    item.ensurePolished()
    const children = item.children
    for (let i = 0; i < children.length; ++i) layOut(children[i])
    item.ensurePolished()
}
