pragma ComponentBehavior: Bound
pragma Singleton
import QtQuick

// The shell's fixed labels by key, for every view; read through the shell part, which the
// window's root sets, so a binding that asks follows every new shell part (a new language too).
QtObject {
    id: texts
    property var shell: ({})

    // The title of the row `key` of a keyed list of labelled rows; "" without one.
    function titleIn(list, key) {
        if (!list) return ""
        const i = list.indexOf(key)
        return i < 0 ? "" : list.get(i).title
    }
    function label(key) {
        return texts.titleIn(texts.shell ? texts.shell.labels : null, key)
    }
    function tierText(tier) {
        return texts.label("tier" + Math.min(Math.max(tier, 0), 5))
    }
    function laneName(lane) {
        return texts.label("lane." + lane)
    }
}
