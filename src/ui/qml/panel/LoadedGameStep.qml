pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The game step as the panel's page loader makes it from its address, only while shown; its
// bindings read the panel (`view`) through the loader's scope.
GameStep {
    page: view.game
    panel: view
}
