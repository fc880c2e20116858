pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The recording player as the profile screen loads it by address, with the screen it reads.
RecordingPlayer {
    id: sheet
    required property ProfilePage screen
    player: sheet.screen.player || ({})
    host: sheet.screen.host
    focus: true
}
