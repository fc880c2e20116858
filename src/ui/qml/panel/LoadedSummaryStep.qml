pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The summary of an ended game as the panel's page loader makes it from its address, only
// while shown; the panel is given at its making.
SummaryStep {
    required panel
    summary: panel.summary
}
