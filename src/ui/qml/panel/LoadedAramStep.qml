pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The ARAM champion select as the panel's page loader makes it from its address, only
// while shown; the panel is given at its making.
AramStep {
    required panel
    page: panel.build
}
