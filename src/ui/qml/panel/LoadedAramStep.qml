pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The ARAM champion select as the panel's page loader makes it from its address, only
// while shown; its bindings read the panel (`view`) through the loader's scope.
AramStep {
    page: view.build
    panel: view
}
