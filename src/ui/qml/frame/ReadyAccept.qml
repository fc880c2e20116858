pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The accept control of a ready check: the button (off while accepting), then the failure, the hint or nothing; once accepted only the accepted line.
RowLayout {
    id: control
    property var check: null   // the tree's ready check, or null
    property bool hint: false
    property real lineRoom: 56   // the height the hint may take
    signal accept()

    readonly property string state_: control.check?.state ?? ""
    readonly property bool open: control.state_ === "open" || control.state_ === "failed"
    readonly property var line: control.check?.line ?? null
    // The decline hint as the open check gave it: it stays while accepting, which brings no line.
    readonly property string openLine: control.state_ === "open" && control.line ? control.line.text : ""
    property string declineHint: ""
    onOpenLineChanged: if (openLine.length > 0) declineHint = openLine

    spacing: 14

    PlainText {
        objectName: "readyAccepted"
        visible: control.state_ === "accepted"
        text: control.line?.text ?? ""
        Accessible.name: text.replace(/^✓ /, "")
        font.family: Theme.family
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.green
    }

    // The glow sits behind the button while the pulse runs.
    Item {
        id: glowing
        visible: control.state_ !== "accepted"
        implicitWidth: button.implicitWidth
        implicitHeight: button.implicitHeight
        property real glow

        Shadow {
            objectName: "readyGlow"
            visible: control.hint && color.a > 0
            anchors.fill: parent
            color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.45 * glowing.glow)
            blur: 10 * glowing.glow + 4
            cornerRadius: 8
        }
        Rectangle {
            visible: control.hint
            anchors.fill: parent
            radius: 8
            color: Theme.raised
        }
        PrimaryButton {
            id: button
            objectName: "readyAcceptButton"
            anchors.fill: parent
            // Off only while accepting, in the button's own disabled look.
            enabled: control.state_ !== "accepting"
            text: control.check?.button ?? ""
            leftPadding: 18
            rightPadding: 18
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            onClicked: control.accept()
        }
        SwellAnimation on glow {
            running: control.hint && !Theme.reduced && button.visible
            loops: 1
        }
    }

    PlainText {
        id: lineText
        objectName: "readyLine"
        visible: control.state_ !== "accepted" && text.length > 0
        text: control.state_ === "failed" ? control.line?.text ?? ""
              : control.hint && control.state_ === "accepting" ? control.declineHint
              : control.hint && control.line ? control.line.text : ""
        color: control.state_ === "failed" && control.line ? Theme.tint(control.line.tint) : Theme.textSecondary
        font: Theme.bodyFont
        // As many lines as its room holds, broken between words; where its longest word does not
        // fit, one line. Cut, it reads whole in its hover help.
        maximumLineCount: Math.max(1, Math.floor(control.lineRoom / lineMetrics.lineSpacing))
        wrapMode: lineWords.need <= width ? Text.WordWrap : Text.NoWrap
        elide: Text.ElideRight
        Layout.fillWidth: true
        WidestWord { id: lineWords; text: lineText.text; font: lineText.font }
        FontMetrics { id: lineMetrics; font: lineText.font }
        HoverHandler { id: lineHover; enabled: lineText.truncated }
        HelpTip { shown: lineHover.hovered && lineText.truncated; text: lineText.text; place: "below" }
    }
}
