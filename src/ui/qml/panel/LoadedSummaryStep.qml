pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The summary of an ended game as the panel's page loader makes it from its address, only
// while shown; its bindings read the panel (`view`) through the loader's scope.
SummaryStep {
    summary: view.summary
    panel: view
}
