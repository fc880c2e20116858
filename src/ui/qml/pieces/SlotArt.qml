pragma ComponentBehavior: Bound
// Champion art filling its frame (cropped to cover), loaded off the main thread through the
// "champion" provider and painted through the frame's corners (`radius`, square by default).
// The old art stays until the new address loads; a failed load clears it. Never takes a click.
import QtQuick
import Tovlin

Item {
    id: root
    property url url
    // "row", "slot" or "page"
    property string size: "slot"
    property real artOpacity: 1
    property real radius: 0
    // Where a picture taller than the frame is cut (see RoundedPicture.verticalGuide).
    property real verticalGuide: 0.5
    // A picture is painted: one has landed and no failed or empty address has cleared it since.
    readonly property bool painted: shown.holds
    // The address could not be loaded.
    readonly property bool failed: shown.status === RoundedPicture.Error
    // The address is still loading (the last picture, if any, stays painted meanwhile).
    readonly property bool loading: shown.status === RoundedPicture.Loading

    enabled: false

    function artSource(address, kind) {
        return String(address) === "" ? "" : "image://champion/" + kind + "/" + encodeURIComponent(String(address))
    }

    // Paints nothing until a picture has landed; keeps the last one while the next loads.
    RoundedPicture {
        id: shown
        objectName: "art"
        anchors.fill: parent
        crop: true
        radius: root.radius
        verticalGuide: root.verticalGuide
        opacity: root.artOpacity
        property bool holds: false
        onStatusChanged: holds = status === RoundedPicture.Ready || (status === RoundedPicture.Loading && holds)
    }

    // Keyed by the address alone: a new size does not load again.
    onUrlChanged: shown.source = root.artSource(root.url, root.size)
    Component.onCompleted: shown.source = root.artSource(root.url, root.size)
}
