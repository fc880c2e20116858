// Champion art filling its frame (cropped to cover), loaded off the main thread through the
// "champion" provider. The old art stays until the new address loads; a failed load clears it.
// Never takes a click.
import QtQuick

Item {
    id: root
    property url url
    // "row", "slot" or "page"
    property string size: "slot"
    property real artOpacity: 1

    clip: true
    enabled: false

    function artSource(address, kind) {
        return address.toString() === "" ? "" : "image://champion/" + kind + "/" + encodeURIComponent(address.toString())
    }

    Image {
        id: shown
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        opacity: root.artOpacity
        asynchronous: true
        cache: false
        visible: status === Image.Ready
    }

    // Loads beside the shown art and takes its place once ready; keyed by the address alone.
    Image {
        id: next
        visible: false
        asynchronous: true
        cache: false
        onStatusChanged: {
            if (status === Image.Ready) shown.source = source
            else if (status === Image.Error) shown.source = ""
        }
    }

    // A new size alone does not load again.
    onUrlChanged: next.source = artSource(url, size)
    Component.onCompleted: next.source = artSource(url, size)
}
