pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The narrow build step as the panel's page loader makes it from its address, only while shown; the panel
// is given at its making.
PickBuildView {
    required panel
    page: panel.build
}
