pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The Live page's companion panel as the page area loads it by address, made anew on every
// visit, with the area it reads.
PanelView {
    id: page
    required property PageArea pageArea
    host: page.pageArea.host
    shell: page.pageArea.shell
    railless: page.pageArea.railless
}
