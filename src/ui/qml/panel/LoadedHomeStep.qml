pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The home step as the panel's page loader makes it from its address, only while shown; the panel
// is given at its making.
HomeStep {
    required panel
    page: panel.home
}
