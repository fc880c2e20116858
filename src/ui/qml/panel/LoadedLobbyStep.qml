pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The lobby step as the panel's page loader makes it from its address, only while shown; the panel
// is given at its making.
LobbyStep {
    required panel
    lobby: panel.lobby
}
