pragma Singleton
import QtQuick

// The shell's fixed labels by key, for every view; read through the shell part, which the
// window's root sets, so a binding that asks follows every new shell part (a new language too).
QtObject {
    property var shell: ({})

    function label(key) {
        const labels = shell ? shell.labels : null
        if (!labels) return ""
        const i = labels.indexOf(key)
        return i < 0 ? "" : labels.get(i).title
    }
    function tierText(tier) {
        return label("tier" + Math.min(Math.max(tier, 0), 5))
    }
    function laneName(lane) {
        return label("lane." + lane)
    }
}
