pragma Singleton
pragma ComponentBehavior: Bound
import QtQuick

// Whether a page of the window is coming in: set by the page area from the moment it makes a
// page until the page's entrance ends. Looks that would play on their own creation wait for a
// change after it.
QtObject {
    property bool entering: false
    // Whether the window has made a page yet.
    property bool made: false
}
