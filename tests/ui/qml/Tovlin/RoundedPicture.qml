// A stand-in of the native rounded picture: it loads nothing.
import QtQuick

Item {
    enum Status { Null, Ready, Loading, Error }
    property url source
    property real radius: 0
    property bool crop: false
    property bool keepTop: false
    property real fadeIn: 0
    property bool grey: false
    property color bottomShade: "transparent"
    readonly property int status: RoundedPicture.Null
}
