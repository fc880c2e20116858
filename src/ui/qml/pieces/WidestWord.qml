import QtQuick
import Tovlin

// The widest word of `text` as the text itself lays it out (one word a line; a font's metrics
// can differ from the drawn text by a pixel or two): `need`, in whole pixels. Not drawn.
PlainText {
    readonly property real need: Math.ceil(contentWidth)
    visible: false
    width: 1
    wrapMode: Text.WordWrap
}
