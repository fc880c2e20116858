pragma ComponentBehavior: Bound
import QtQuick
import Tovlin

// A match row's kill participation at its natural size, which explains itself on hover.
PlainText {
    id: kp
    objectName: "rowKp"
    property var row: ({})
    property string prefix: ""
    readonly property string help: row?.kpHelp || ""
    visible: !!row?.kp
    text: row?.kp ? prefix + row.kp : ""
    font: Theme.captionFont
    color: Theme.textSecondary
    HoverHandler { id: hover }
    HelpTip { shown: hover.hovered; text: kp.help }
}
