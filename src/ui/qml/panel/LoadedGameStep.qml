pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The game step as the panel's page loader makes it from its address, only while shown; the panel
// is given at its making.
GameStep {
    required panel
    page: panel.game
}
