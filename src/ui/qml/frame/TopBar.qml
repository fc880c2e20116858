import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The bar over every page: on Live during a session the steps, the teams and the status; on
// the other pages the page title and the phase chip. Without the rail it leads with the page
// menu. The first arrangement that fits the width is used.
Item {
    id: bar
    property var shell: ({})
    property bool railless: false
    signal pageChosen(string page)
    signal stepChosen(string step)
    signal stayToggled(bool on)

    implicitHeight: 48

    readonly property bool session: shell.page === "live" && !!shell.clientStep
    function pageTitle(key) {
        const pages = bar.shell.pages
        if (!pages) return ""
        const i = pages.indexOf(key)
        return i < 0 ? "" : pages.get(i).title
    }
    readonly property string statusText: {
        const parts = []
        if (shell.queue) parts.push(shell.queue)
        return parts.join(" · ")
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        // Without the rail: the page menu (the logo is a shared piece; the menu lists the pages).
        AbstractButton {
            id: pageMenuButton
            objectName: "pageMenu"
            visible: bar.railless
            implicitWidth: 28
            implicitHeight: 28
            onClicked: pageMenu.open()
            background: Rectangle { radius: 8; color: pageMenuButton.hovered ? Theme.raised : "transparent" }
            Menu {
                id: pageMenu
                y: pageMenuButton.height
                Repeater {
                    model: bar.shell.pages || null
                    delegate: MenuItem {
                        required property string key
                        required property string title
                        text: title
                        onTriggered: bar.pageChosen(key)
                    }
                }
            }
        }

        // The header form: the page's title.
        Text {
            objectName: "pageTitle"
            visible: !bar.session
            text: bar.pageTitle(bar.shell.page)
            font.family: Theme.family
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: Theme.text
        }

        // The session form: steps (full, else compact), teams when they fit, status.
        Item {
            id: sessionArea
            visible: bar.session
            Layout.fillWidth: true
            Layout.fillHeight: true
            readonly property bool fullFits: fullSteps.implicitWidth + teamStrip.implicitWidth + status.implicitWidth + 24 <= width
            readonly property bool teamsFit: compactSteps.implicitWidth + teamStrip.implicitWidth + 12 <= width
            StepRow {
                id: fullSteps
                objectName: "stepRow"
                anchors.verticalCenter: parent.verticalCenter
                visible: sessionArea.fullFits
                shell: bar.shell
                onStepChosen: (step) => bar.stepChosen(step)
            }
            StepRow {
                id: compactSteps
                objectName: "stepRowCompact"
                anchors.verticalCenter: parent.verticalCenter
                visible: !sessionArea.fullFits
                compact: true
                shell: bar.shell
                onStepChosen: (step) => bar.stepChosen(step)
            }
            TeamStrip {
                id: teamStrip
                objectName: "teamStrip"
                anchors.centerIn: parent
                visible: !!bar.shell.strip && (sessionArea.fullFits || sessionArea.teamsFit)
                strip: bar.shell.strip || null
            }
            RowLayout {
                id: status
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: sessionArea.fullFits
                spacing: 8
                Rectangle {
                    visible: !!bar.shell.live
                    implicitWidth: 7
                    implicitHeight: 7
                    radius: 3.5
                    color: bar.shell.live ? Theme.tint(bar.shell.live.tint) : "transparent"
                    ToolTip.visible: liveHover.hovered
                    ToolTip.text: bar.shell.live ? bar.shell.live.help : ""
                    HoverHandler { id: liveHover }
                }
                Text {
                    objectName: "statusText"
                    text: bar.statusText
                    font: Theme.captionFont
                    color: Theme.textSecondary
                }
            }
        }

        Item { visible: !bar.session; Layout.fillWidth: true }

        PhaseChip {
            objectName: "phaseChip"
            visible: !bar.session && !!bar.shell.phaseChip
            phase: bar.shell.phaseChip || null
            clientPhase: bar.shell.phase || ""
            onOpenLive: bar.pageChosen("live")
            onStayToggled: (on) => bar.stayToggled(on)
        }
    }
}
