pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The draft step as the panel's page loader makes it from its address, only while shown; the panel
// is given at its making.
DraftStep {
    required panel
    draft: panel.draft
}
