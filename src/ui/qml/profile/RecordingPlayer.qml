pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Tovlin

// One saved recording over the matches tab: the video with its controls and, in a 280 column
// beside it, the highlights (a click jumps exactly there and plays; the scissors save its clip),
// the clip around the playhead, the last clip failure and the button that shows the file.
// Opened at a start it shows that frame, paused; closing it pauses. The full-screen toggle shows the
// video alone over the whole window in full screen (back as it was on the toggle, Escape or closing);
// Escape otherwise closes it.
Rectangle {
    id: root
    objectName: "recordingPlayer"
    property var player: ({})
    property var host: null
    readonly property alias playback: playback

    color: Theme.surface

    // How the window stood before the toggle put it in full screen; none while not.
    property int windowedAs: -1
    readonly property bool fullScreen: root.windowedAs !== -1
    function toggleFullScreen() {
        const window = root.Window.window
        if (!window) return
        if (root.fullScreen) {
            window.visibility = root.windowedAs
            root.windowedAs = -1
        } else {
            root.windowedAs = window.visibility
            window.showFullScreen()
        }
    }
    function close() { root.send("playClose", {}) }
    Component.onDestruction: {
        const window = root.Window.window
        if (!window) return
        if (root.fullScreen) window.visibility = root.windowedAs
        if (root.windowMinimum.width >= 0) {
            window.minimumWidth = root.windowMinimum.width
            window.minimumHeight = root.windowMinimum.height
        }
        // The room was the player's: a window it grew, and nobody resized since, goes back.
        if (root.grownTo.width >= 0 && window.visibility === Window.Windowed
                && window.width === root.grownTo.width && window.height === root.grownTo.height) {
            window.width = root.grownFrom.width
            window.height = root.grownFrom.height
            window.x = root.grownFrom.x
            window.y = root.grownFrom.y
        }
    }

    // While it is open the window is at least as large as the video's 960 x 540 beside the
    // highlights asks (where the screen has the room); its own minimum comes back on closing.
    readonly property int videoRoomWidth: 32 + 960 + 16 + 280
    readonly property int videoRoomHeight: 32 + 540 + 8 + controls.implicitHeight
    property size windowMinimum: Qt.size(-1, -1)
    // The window's size that gives the player that room, within the screen.
    property size windowRoom: Qt.size(0, 0)
    // Platforms without windows of their own take no size hints.
    readonly property bool sizeHints: Qt.platform.pluginName !== "offscreen" && Qt.platform.pluginName !== "minimal"
    function keepVideoRoom() {
        const window = root.Window.window
        if (!window || root.width <= 0 || root.height <= 0) return
        const wide = Math.min(Math.ceil(window.width - root.width) + root.videoRoomWidth, root.Screen.desktopAvailableWidth)
        const high = Math.min(Math.ceil(window.height - root.height) + root.videoRoomHeight, root.Screen.desktopAvailableHeight)
        // Only ever up while open: a wider window may bring back the rail beside the player.
        root.windowRoom = Qt.size(Math.max(root.windowRoom.width, wide), Math.max(root.windowRoom.height, high))
        if (!root.sizeHints) return
        if (root.windowMinimum.width < 0) root.windowMinimum = Qt.size(window.minimumWidth, window.minimumHeight)
        window.minimumWidth = Math.max(root.windowMinimum.width, root.windowRoom.width)
        window.minimumHeight = Math.max(root.windowMinimum.height, root.windowRoom.height)
        root.growOnOpening(window)
    }
    // A window already smaller than that room when the player opens grows to it, kept on its
    // screen; later sizes are the window manager's, held by the minimum.
    property bool opened: false
    property rect grownFrom: Qt.rect(0, 0, -1, -1)
    property size grownTo: Qt.size(-1, -1)
    function growOnOpening(window) {
        // Again only while the window keeps the size it grew to (the wider window may have
        // brought the rail back, which asks for more).
        const growing = window.width === root.grownTo.width && window.height === root.grownTo.height
        if (root.opened && !growing) return
        root.opened = true
        if (window.visibility !== Window.Windowed) return
        const wide = Math.max(window.width, window.minimumWidth)
        const high = Math.max(window.height, window.minimumHeight)
        if (wide === window.width && high === window.height) return
        if (!growing) root.grownFrom = Qt.rect(window.x, window.y, window.width, window.height)
        const screen = root.Screen
        window.x = Math.max(screen.virtualX, Math.min(window.x, screen.virtualX + screen.width - wide))
        window.y = Math.max(screen.virtualY, Math.min(window.y, screen.virtualY + screen.height - high))
        window.width = wide
        window.height = high
        root.grownTo = Qt.size(wide, high)
    }
    // Qt 6.4's lint types Qt.callLater as a plain value.
    onWidthChanged: Qt.callLater(root.keepVideoRoom)  // qmllint disable type
    onHeightChanged: Qt.callLater(root.keepVideoRoom)  // qmllint disable type
    Window.onWindowChanged: Qt.callLater(root.keepVideoRoom)  // qmllint disable type

    function send(name, fields) { return root.host ? root.host.command(name, fields) : "" }
    function clock(seconds) {
        const s = Math.max(0, Math.floor(seconds))
        const m = Math.floor(s / 60)
        const r = s % 60
        return m + ":" + (r < 10 ? "0" : "") + r
    }
    RecordingPlayback {
        id: playback
        host: root.host
        start: root.player.start === undefined ? null : root.player.start
        video: root.player.video || ""
        videoSink: root.fullScreen ? fullOutput.videoSink : output.videoSink
    }

    // Over the matches tab: what lies under the player is not hovered (its tips stay closed).
    MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
    Keys.onSpacePressed: playback.toggle()
    // Escape leaves full screen first, then closes the player, wherever the focus is in the window.
    Shortcut {
        sequence: "Escape"
        onActivated: {
            if (root.fullScreen) root.toggleFullScreen()
            else root.close()
        }
    }

    // The inline controls: play or pause, the playhead over the length, the times, the
    // full-screen toggle and Close; under the video, in its place or in full screen.
    Item {
        parent: root.fullScreen ? fullControls : inlineControls
        anchors.fill: parent
        RowLayout {
            id: controls
            objectName: "controls"
            spacing: 12
            anchors.fill: parent
            SymbolButton {
                objectName: "playPause"
                symbol: playback.playing ? "pause.fill" : "play.fill"
                label: playback.playing ? (root.player.pause || "") : (root.player.play || "")
                size: 22
                implicitWidth: 32
                implicitHeight: 32
                onClicked: playback.toggle()
            }
            Slider {
                id: scrub
                objectName: "scrubber"
                from: 0
                to: Math.max(playback.duration, 0.001)
                value: playback.position
                live: true
                onMoved: playback.seekTo(value)
                Layout.fillWidth: true
            }
            PlainText {
                objectName: "times"
                text: root.clock(playback.position) + " / " + root.clock(playback.duration)
                font: Theme.clockFont
                color: Theme.textSecondary
            }
            SymbolButton {
                objectName: "fullScreenToggle"
                symbol: root.fullScreen ? "arrow.down.right.and.arrow.up.left" : "arrow.up.left.and.arrow.down.right"
                label: root.fullScreen ? (root.player.windowed || "") : (root.player.fullScreen || "")
                size: 20
                implicitWidth: 32
                implicitHeight: 32
                onClicked: root.toggleFullScreen()
            }
            RowButton {
                objectName: "closePlayer"
                text: root.player.close || "✕"
                onClicked: root.close()
            }
        }
    }

    // Full screen: the video alone over the whole window, its controls under it.
    Rectangle {
        objectName: "fullScreenVideo"
        parent: root.fullScreen && root.Window.window ? root.Window.window.contentItem : root
        visible: root.fullScreen
        z: 1000
        anchors.fill: parent
        color: "black"
        MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.NoButton }
        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 8
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                VideoOutput {
                    id: fullOutput
                    anchors.fill: parent
                    fillMode: VideoOutput.PreserveAspectFit
                }
                TapHandler { onTapped: playback.toggle() }
                PlainText {
                    anchors.centerIn: parent
                    visible: playback.error.length > 0
                    text: playback.error
                    color: Theme.red
                }
            }
            Item {
                id: fullControls
                Layout.fillWidth: true
                Layout.preferredHeight: controls.implicitHeight
            }
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 8

            Rectangle {
                color: "black"
                Layout.fillWidth: true
                Layout.fillHeight: true
                // At least 960 x 540 where the window has the room beside the column (a screen
                // too small for the window's minimum).
                Layout.minimumWidth: Math.min(960, Math.max(0, root.width - 32 - 16 - 280))
                Layout.minimumHeight: Math.min(540, Math.max(0, root.height - 32 - 8 - 40))
                VideoOutput {
                    id: output
                    objectName: "video"
                    anchors.fill: parent
                    fillMode: VideoOutput.PreserveAspectFit
                }
                TapHandler { onTapped: playback.toggle() }
                PlainText {
                    anchors.centerIn: parent
                    visible: playback.error.length > 0
                    text: playback.error
                    color: Theme.red
                }
            }

            Item {
                id: inlineControls
                Layout.fillWidth: true
                Layout.preferredHeight: controls.implicitHeight
            }
        }

        ColumnLayout {
            objectName: "sideColumn"
            Layout.preferredWidth: 280
            Layout.maximumWidth: 280
            Layout.fillHeight: true
            spacing: 8

            PlainText {
                objectName: "highlightsTitle"
                visible: !!root.player.highlightsTitle && !!root.player.highlights && root.player.highlights.count > 0
                text: root.player.highlightsTitle || ""
                font: Theme.headlineFont
            }
            ListView {
                objectName: "highlights"
                visible: !!root.player.highlights && root.player.highlights.count > 0
                model: root.player.highlights || null
                spacing: 2
                clip: true
                Layout.fillWidth: true
                Layout.fillHeight: true
                // The indicator stays in sight while the list is longer than its room.
                ScrollBar.vertical: ScrollBar {
                    objectName: "highlightsBar"
                    policy: ScrollBar.AlwaysOn
                    visible: size < 1
                }
                delegate: RowLayout {
                    id: highlight
                    required property var model
                    objectName: "highlight"
                    width: ListView.view.width
                    spacing: 6
                    Rectangle {
                        objectName: "jump"
                        color: jumpHover.hovered ? Theme.wellRaised : "transparent"
                        radius: 6
                        Layout.fillWidth: true
                        implicitHeight: jumpRow.implicitHeight + 8
                        Accessible.role: Accessible.Button
                        Accessible.name: highlight.model.label + ", " + highlight.model.time
                        Accessible.onPressAction: playback.jump(highlight.model.at)
                        RowLayout {
                            id: jumpRow
                            x: 8
                            y: 4
                            width: parent.width - 12
                            // The symbol font's glyph, or the drawn crown and dragon.
                            MarkSymbol {
                                objectName: "highlightSymbol"
                                symbol: GameTexts.markerSymbol(highlight.model.kind)
                                pixelSize: 15
                                color: Theme.tint(highlight.model.tint)
                                Layout.alignment: Qt.AlignTop
                                Accessible.ignored: true
                            }
                            PlainText {
                                objectName: "highlightLabel"
                                text: highlight.model.label
                                color: Theme.tint(highlight.model.tint)
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                Layout.fillWidth: true
                            }
                            // Fixed-width digits in the label's weight.
                            PlainText {
                                objectName: "highlightTime"
                                text: highlight.model.time
                                font.family: Theme.monoFamily
                                font.pixelSize: 13
                                color: Theme.textSecondary
                            }
                        }
                        HoverHandler { id: jumpHover }
                        TapHandler { onTapped: playback.jump(highlight.model.at) }
                    }
                    ClipMark {
                        mark: highlight.model.clip || ({})
                        Layout.preferredWidth: 24
                        onSave: root.send("clipSave", { video: root.player.video, at: highlight.model.at })
                        onReveal: (file) => root.send("reveal", { file: file })
                    }
                }
            }
            RowLayout {
                objectName: "clipHereRow"
                visible: !!root.player.clipHere
                spacing: 8
                RowButton {
                    id: clipHereButton
                    objectName: "clipHere"
                    text: root.player.clipHere || ""
                    leftPadding: 12
                    rightPadding: 12
                    Accessible.name: clipHereButton.text
                    contentItem: Row {
                        spacing: 6
                        PlainText {
                            objectName: "clipHereSymbol"
                            anchors.verticalCenter: parent.verticalCenter
                            text: Icons.glyph("scissors")
                            font.family: Icons.family
                            font.pixelSize: 15
                            color: clipHereButton.textColor
                            Accessible.ignored: true
                        }
                        PlainText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: clipHereButton.text
                            font: clipHereButton.font
                            color: clipHereButton.textColor
                        }
                    }
                    enabled: !!root.player.clipHereOn && (!root.player.here || root.player.here.state !== "saving")
                    HelpTip { shown: clipHereButton.hovered && !!root.player.clipHereHelp; text: root.player.clipHereHelp || ""; delay: 600 }
                    onClicked: root.send("clipHere", { video: root.player.video, at: playback.position })
                }
                ClipMark {
                    visible: !!root.player.here && root.player.here.state !== "save"
                    mark: root.player.here || ({})
                    onReveal: (file) => root.send("reveal", { file: file })
                }
            }
            PlainText {
                objectName: "clipFailure"
                visible: !!root.player.failure
                text: root.player.failure || ""
                font: Theme.captionFont
                color: Theme.red
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            RowButton {
                objectName: "revealVideo"
                visible: !!root.player.reveal
                enabled: !!root.player.revealOn
                text: root.player.reveal || ""
                onClicked: root.send("reveal", { file: root.player.video })
            }
            // Without highlights the column's parts stand at its top.
            Item { visible: !root.player.highlights || root.player.highlights.count === 0; Layout.fillHeight: true }
        }
    }
}
