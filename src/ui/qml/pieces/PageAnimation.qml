import QtQuick
import Tovlin

// A number animation on the page motion: its spring, or 0.2 s eased in and out under reduced
// motion.
NumberAnimation {
    duration: Theme.motion("page", Theme.reduced)
    easing: Theme.pageEasing(Theme.reduced)
}
