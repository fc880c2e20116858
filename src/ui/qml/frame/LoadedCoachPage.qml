import QtQuick
import Tovlin

// The coach page as the page area loads it by address, only when shown: its bindings read the
// area (`area`) through the loader's scope.
CoachPage {
    host: area.host
    railless: area.railless
}
