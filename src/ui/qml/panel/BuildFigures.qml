pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// The build's figures from a build header record, drawn as the build header draws them: the
// win rate in its tone, pick rate and games with their bars; without them, the off-role note.
RateTiles {}
