pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The main window's content: the rail (left out below 1100 wide), the top bar on the glass
// look, a separator, the ready-check strip while a check is open, then the page, over the
// gradient (or the dimmed champion art under the glass look); the ready check's announcements
// go to the screen reader.
Item {
    id: root
    objectName: "rootView"
    property SnapshotHost host: null
    // Follows the desktop's reduced-motion setting unless set.
    property bool reduced: Motion.reduced
    readonly property var shell: root.host.shell
    readonly property bool railless: FrameLayout.railless(root.width)
    readonly property string skin: root.shell.skin || "a"
    readonly property var readyCheck: root.shell.readyCheck ?? null
    readonly property string preview: root.shell.preview ?? ""
    // The settings group on show; none without a model.
    readonly property SettingsGroupChoice groupChoice: root.host ? root.host.settingsGroup as SettingsGroupChoice : null
    // Every view of the window reads the look and the motion from the theme.
    Binding { target: Theme; property: "skin"; value: root.skin }
    Binding { target: Theme; property: "reduced"; value: root.reduced }
    Binding { target: Texts; property: "shell"; value: root.shell }

    function run(name, args) {
        if (root.host) root.host.command(name, args || {})
    }
    // The page area turns to a page the model took at once, before the next interface state
    // says so.
    function navigate(page) {
        if (root.host && root.host.command("navigate", { page: page }) === "") pageArea.chosen = page
    }

    // The ready check's words for the screen reader.
    Announcer { id: readyWords; objectName: "readyAnnouncer" }
    Connections {
        target: Alerts
        function onAnnounced(text) { readyWords.say(text) }
    }

    WindowGround {
        anchors.fill: parent
        skin: root.skin
    }
    // Under the glass look, the champion's art dimmed behind everything. A new address loads
    // in the idle layer and fades in once painted as the old one fades out; no address fades
    // the shown one out. A layer faded out lets its picture go.
    component ArtLayer: SlotArt {
        id: layer
        required property bool front
        anchors.fill: parent
        size: "page"
        // The strength the layer goes to; it gets there over the window's drawn frames.
        readonly property real wanted: layer.front && String(layer.url) !== "" && layer.painted && !layer.loading ? 0.4 : 0
        property real fadeFrom: 0
        artOpacity: 0
        onWantedChanged: {
            layer.fadeFrom = layer.artOpacity
            fade.begin(false)
        }
        FrameCurve {
            id: fade
            kind: "page"
            onValueChanged: layer.artOpacity = layer.fadeFrom + (layer.wanted - layer.fadeFrom) * fade.value
            onFinished: if (!layer.front && layer.artOpacity === 0) layer.url = ""
        }
        onFrontChanged: if (!layer.front && layer.artOpacity === 0) layer.url = ""
    }
    Item {
        id: behind
        objectName: "windowArt"
        anchors.fill: parent
        clip: true
        visible: root.skin === "b"
        Accessible.ignored: true
        readonly property string address: root.skin === "b" ? (root.shell.art ?? "") : ""
        // The layer that holds the address: 0 or 1.
        property int front: 0
        readonly property SlotArt shownLayer: behind.front === 0 ? artA : artB
        readonly property bool painted: behind.shownLayer.painted
        function follow() {
            if (String(behind.shownLayer.url) === behind.address) return
            if (String(behind.shownLayer.url) !== "") behind.front = 1 - behind.front
            behind.shownLayer.url = behind.address
        }
        onAddressChanged: behind.follow()
        Component.onCompleted: behind.follow()
        ArtLayer { id: artA; objectName: "windowArt.0"; front: behind.front === 0 }
        ArtLayer { id: artB; objectName: "windowArt.1"; front: behind.front === 1 }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rail {
            objectName: "rail"
            visible: !root.railless
            Layout.fillHeight: true
            shell: root.shell
            page: pageArea.page
            onPageChosen: (page) => root.navigate(page)
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Glass {
                z: 1
                Layout.fillWidth: true
                implicitHeight: 48
                tint: Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, root.skin === "b" ? 0.5 : 0.85)
                opaque: Theme.background
                TopBar {
                    objectName: "topBar"
                    anchors.fill: parent
                    shell: root.shell
                    page: pageArea.page
                    host: root.host
                    railless: root.railless
                    ringForPick: pageArea.ringForPick
                    ringShown: pageArea.ringShown
                    trailingInset: previewMark.visible ? previewMark.width + 2 * previewMark.anchors.rightMargin : 0
                    group: root.groupChoice ? root.groupChoice.group : "general"
                    onGroupChosen: (group) => { if (root.groupChoice) root.groupChoice.group = group }
                    onPageChosen: (page) => root.navigate(page)
                    onStepChosen: (step) => root.run("step", { step: step })
                    onStayToggled: (on) => root.run("stayHere", { on: on })
                    onCoachPositionChosen: (lane) => root.run("coachPosition", { lane: lane })
                }
                // The preview mark.
                PreviewMark {
                    id: previewMark
                    visible: root.preview.length > 0
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.topMargin: 3
                    anchors.rightMargin: 8
                    text: root.preview
                }
            }
            Rectangle { z: 1; Layout.fillWidth: true; implicitHeight: 1; color: Theme.line }

            // The strip fades in and out (and moves in from the top edge unless motion is
            // reduced); the page below follows its height. The last check stays drawn while
            // the strip leaves.
            Item {
                id: readyHolder
                objectName: "readyHolder"
                readonly property bool present: root.readyCheck !== null
                property var heldCheck
                Binding on heldCheck {
                    when: root.readyCheck !== null
                    value: root.readyCheck
                    restoreMode: Binding.RestoreNone
                }
                property real shown: present ? 1 : 0
                Behavior on shown {
                    PageAnimation {}
                }
                Layout.fillWidth: true
                implicitHeight: readyLoader.item ? Math.round(readyLoader.implicitHeight * shown) : 0
                visible: present || shown > 0
                clip: true
                // By address: the strip's pieces load with the first check.
                Loader {
                    id: readyLoader
                    active: readyHolder.present || readyHolder.shown > 0
                    source: "ReadyArea.qml"
                    width: parent.width
                    y: Theme.reduced ? 0 : -(1 - readyHolder.shown) * height
                    opacity: readyHolder.shown
                    Binding {
                        target: readyLoader.item
                        property: "check"
                        value: readyHolder.heldCheck
                        when: readyLoader.item !== null
                    }
                    Connections {
                        target: readyLoader.item
                        function onAccept() { root.run("accept") }  // qmllint disable type
                    }
                }
            }

            PageArea {
                id: pageArea
                objectName: "pageArea"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                host: root.host
                shell: root.shell
                railless: root.railless
                // The column stands at the window's top.
                groundTop: pageArea.y
                groundHeight: root.height
                groundPlain: root.skin !== "b" || (artA.artOpacity === 0 && artB.artOpacity === 0)
            }
        }
    }
}
