pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The Live page's companion panel as the page area loads it by address, kept once made, with
// the area it reads.
PanelView {
    id: page
    required property PageArea pageArea
    host: page.pageArea.host
    shell: page.pageArea.shell
    // Hidden, it keeps its arrangement: it is arranged again once it shows.
    Binding on railless {
        when: page.visible
        value: page.pageArea.railless
        restoreMode: Binding.RestoreNone
    }
    // Shown again: with fresh view state, as a panel made anew starts.
    onVisibleChanged: if (page.visible) page.freshen()
}
