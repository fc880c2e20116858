import QtQuick
import Tovlin

// The champions screen as the page area loads it by address, only when shown: its bindings
// read the area (`area`) through the loader's scope.
ChampionsScreen {
    host: area.host
    shell: area.shell
}
