pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The video stage of the chosen ability: the clip muted on a loop over a dark rounded card,
// with the progress line, play and pause, and on wide pages eight still frames to jump in it;
// the placeholder says why no clip plays (none, failed with Retry, loading, or Play under
// reduced motion). The clip pauses while the window is hidden; it is first looked at when the
// stage is on screen, and a stage hidden (the table view over its page) lets its players go.
Item {
    id: view
    property var ability: null
    property bool strip: true
    // The glow around the card: the art's colour once known, else lavender.
    property color glow: Theme.lavender
    readonly property alias stage: stage

    Accessible.role: Accessible.Animation
    Accessible.name: ability ? ability.label : ""
    Accessible.description: stage.loading ? Texts.label("video.loading") : ""

    AbilityStage {
        id: stage
        video: view.ability && view.ability.video ? view.ability.video : ""
        reduced: Theme.reduced
        inSight: view.visible && view.Window.window !== null
        windowShown: view.Window.window !== null && view.Window.window.visibility !== Window.Hidden
                     && view.Window.window.visibility !== Window.Minimized
    }
    // The clip's picture is made when a clip is first asked for, never before.
    Connections {
        target: stage
        function onChanged() { if (stage.loading || stage.showsClip) output.open() }
    }

    BlurredShadow {
        anchors.fill: parent
        objectName: "stageGlow"
        color: Qt.rgba(view.glow.r, view.glow.g, view.glow.b, 0.22)
        blur: 60
        cornerRadius: 16
    }
    BlurredShadow {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.55)
        blur: 25
        offsetY: 18
        cornerRadius: 16
    }
    Rectangle {
        id: stageSurface
        anchors.fill: parent
        radius: 16
        color: Theme.background
        border.width: 1
        border.color: Qt.rgba(46 / 255, 42 / 255, 60 / 255, 1)
        clip: true

        Loader {
            id: output
            objectName: "stageVideo"
            anchors.fill: parent
            anchors.margins: 1
            visible: stage.showsClip
            function open() {
                if (output.status === Loader.Null) output.setSource("AbilityClipOutput.qml", { stage: stage })
            }
            Component.onCompleted: if (stage.loading || stage.showsClip) output.open()
        }

        ColumnLayout {
            objectName: "stagePlaceholder"
            visible: !stage.showsClip
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 12
            Icon {
                Layout.alignment: Qt.AlignHCenter
                size: 72
                source: view.ability && view.ability.icon ? view.ability.icon : ""
            }
            PlainText {
                objectName: "stageNote"
                Layout.fillWidth: true
                visible: stage.state === "none" || stage.state === "failed"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: stage.state === "none" ? Texts.label("video.none") : Texts.label("video.failed")
                color: Theme.textSecondary
            }
            StageButton {
                objectName: "stageAction"
                visible: stage.state === "failed" || stage.state === "waiting"
                Layout.alignment: Qt.AlignHCenter
                symbol: stage.state === "failed" ? "" : "play.fill"
                text: stage.state === "failed" ? Texts.label("build.retry") : Texts.label("video.play")
                onClicked: stage.load()
            }
            PlainText {
                visible: stage.state === "waiting"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Texts.label("video.reduced")
                font: Theme.captionFont
                color: Theme.textSecondary
            }
        }

        // The edge over the picture and the controls.
        Rectangle {
            anchors.fill: parent
            z: 1
            radius: 16
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(46 / 255, 42 / 255, 60 / 255, 1)
        }

        // Controls over the bottom edge while a clip is on screen.
        Item {
            objectName: "stageControls"
            visible: stage.showsClip
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: controls.implicitHeight + 28
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: Qt.rgba(9 / 255, 8 / 255, 13 / 255, 0.92) }
                }
            }
            RowLayout {
                id: controls
                anchors.fill: parent
                anchors.margins: 14
                spacing: 12
                ColumnLayout {
                    id: framesColumn
                    // What the play/pause button leaves: the frames shrink to it.
                    Layout.fillWidth: true
                    Layout.preferredWidth: 0
                    Layout.alignment: Qt.AlignBottom
                    spacing: 8
                    Row {
                        id: frameStrip
                        objectName: "stageFrames"
                        visible: view.strip && stage.frames.length > 0
                        Layout.alignment: Qt.AlignHCenter
                        spacing: 6
                        Repeater {
                            model: stage.frames
                            RoundedPicture {
                                id: frame
                                required property int index
                                required property string modelData
                                objectName: "stageFrame." + index
                                width: Math.min(62, Math.max(0, (framesColumn.width - frameStrip.spacing * (stage.frames.length - 1)) / stage.frames.length))
                                height: width * 35 / 62
                                source: modelData
                                radius: 4
                                crop: true
                                opacity: 0.8
                                Accessible.ignored: true
                                transform: [frameLift.rise]
                                Lift { id: frameLift }
                                TapHandler { onTapped: stage.seekToFrame(frame.index) }
                            }
                        }
                    }
                    RateFill {
                        objectName: "stageProgress"
                        Layout.fillWidth: true
                        fill: stage.progress
                        fillColor: Theme.lavender
                    }
                }
                Rectangle {
                    objectName: "stagePlayPause"
                    property Item layoutSurface: stageSurface
                    Layout.alignment: Qt.AlignBottom
                    width: 40
                    height: 40
                    radius: 20
                    color: Qt.rgba(9 / 255, 8 / 255, 13 / 255, 0.72)
                    border.width: 1
                    border.color: Qt.rgba(1, 1, 1, 0.16)
                    Accessible.role: Accessible.Button
                    Accessible.name: stage.paused ? Texts.label("video.play") : Texts.label("video.pause")
                    PlainText {
                        anchors.centerIn: parent
                        text: Icons.glyph(stage.paused ? "play.fill" : "pause.fill")
                        font.family: Icons.family
                        font.pixelSize: 18
                    }
                    TapHandler { onTapped: stage.togglePlay() }
                }
            }
        }
    }

    component StageButton: Rectangle {
        id: button
        property string text
        // A symbol before the text, if any.
        property string symbol: ""
        signal clicked()
        implicitWidth: buttonRow.implicitWidth + 24
        implicitHeight: 28
        radius: 14
        color: Theme.raised
        border.width: 1
        border.color: Theme.line
        Accessible.role: Accessible.Button
        Accessible.name: text
        Row {
            id: buttonRow
            anchors.centerIn: parent
            spacing: 4
            PlainText {
                visible: button.symbol !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: Icons.glyph(button.symbol)
                font.family: Icons.family
                font.pixelSize: 14
                Accessible.ignored: true
            }
            PlainText { anchors.verticalCenter: parent.verticalCenter; text: button.text }
        }
        TapHandler { onTapped: button.clicked() }
    }
}
