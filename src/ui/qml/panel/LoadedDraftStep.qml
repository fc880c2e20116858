pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The draft step as the panel's page loader makes it from its address, only while shown; its
// bindings read the panel (`view`) through the loader's scope.
DraftStep {
    draft: view.draft
    panel: view
}
