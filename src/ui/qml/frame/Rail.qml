pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The page rail: the logo, the five pages (settings at the foot), the live and coach dots. One
// selection backdrop glides from the old page's button to the new one (under reduced motion it
// fades from the one to the other in place); the live symbol bounces when the client's step
// changes.
Rectangle {
    id: rail
    property var shell: ({})
    // The page the window shows: the one just chosen, before the shell names it.
    property string page: rail.shell.page || ""
    signal pageChosen(string page)

    implicitWidth: 64
    color: Theme.skin === "b" ? Qt.rgba(Theme.background.r, Theme.background.g, Theme.background.b, 0.5) : Theme.background
    Accessible.role: Accessible.Grouping
    Accessible.name: Texts.label("nav.label")

    function pageTitle(key) { return Texts.titleIn(rail.shell.pages, key) }
    function dotOf(key) {
        if (key === "live") {
            // During the player's turn the dot marks it on the other pages, from the click on.
            const dot = rail.shell.liveDot ?? ""
            if (dot !== "ember" && dot !== "signal") return dot
            return rail.shell.presence === "yourTurn" && rail.page !== "live" ? "ember" : "signal"
        }
        if (key === "coach") return rail.shell.coachDot ? "lumen" : ""
        return ""
    }
    function valueOf(key) {
        if (key === "live") return rail.shell.status ?? ""
        if (key === "coach") return rail.shell.coachDot ?? ""
        return ""
    }
    // The button of the shown page, for the backdrop to stand under.
    readonly property Item selectedItem: {
        const page = rail.page
        if (page === "settings") return settingsItem
        for (let i = 0; i < items.count; ++i) {
            const it = items.itemAt(i) as RailItem
            if (it && it.page === page) return it
        }
        return null
    }

    // The selection backdrop's look: a glowing rounded square.
    component BackdropLook: Item {
        width: 40
        height: 40
        Shadow {
            anchors.fill: parent
            color: Theme.glow
            blur: 9
            cornerRadius: 8
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: Theme.selected
            border.width: 1
            border.color: Qt.rgba(Theme.lavender.r, Theme.lavender.g, Theme.lavender.b, 0.3)
        }
    }
    // The selection backdrop under the current page's button. A change of page glides it there
    // on the page motion; under reduced motion it fades in there while the old one fades out.
    BackdropLook {
        id: backdrop
        objectName: "railBackdrop"
        visible: rail.selectedItem !== null
        x: column.x + (rail.selectedItem ? rail.selectedItem.x : 12)
        // The button's place, plus what is left of the glide from the last one.
        readonly property real base: column.y + (rail.selectedItem ? rail.selectedItem.y : 0)
        property real glide: 0
        property Item previous: null
        y: backdrop.base + backdrop.glide
        Connections {
            target: rail
            function onSelectedItemChanged() {
                const old = backdrop.previous
                const from = old ? column.y + old.y + backdrop.glide : backdrop.base
                const shown = backdrop.opacity
                backdrop.previous = rail.selectedItem
                glideAnimation.stop()
                fadeAnimation.stop()
                backdrop.glide = 0
                backdrop.opacity = 1
                leavingBackdrop.opacity = 0
                if (old === null || rail.selectedItem === null) return
                if (Theme.reduced) {
                    leavingBackdrop.y = from
                    leavingBackdrop.opacity = shown
                    backdrop.opacity = 0
                    fadeAnimation.start()
                    return
                }
                backdrop.glide = from - backdrop.base
                glideAnimation.start()
            }
        }
        Component.onCompleted: backdrop.previous = rail.selectedItem
        NumberAnimation {
            id: glideAnimation
            objectName: "railGlide"
            target: backdrop
            property: "glide"
            to: 0
            duration: Theme.motion("page", false)
            easing: Theme.pageEasing(false)
        }
        ParallelAnimation {
            id: fadeAnimation
            NumberAnimation {
                objectName: "railFade"
                target: backdrop
                property: "opacity"
                to: 1
                duration: Theme.motion("page", true)
                easing: Theme.pageEasing(true)
            }
            NumberAnimation {
                target: leavingBackdrop
                property: "opacity"
                to: 0
                duration: Theme.motion("page", true)
                easing: Theme.pageEasing(true)
            }
        }
    }
    // The old page's backdrop while it fades out under reduced motion.
    BackdropLook {
        id: leavingBackdrop
        objectName: "railBackdropLeaving"
        x: backdrop.x
        opacity: 0
        visible: opacity > 0
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.topMargin: 40
        anchors.bottomMargin: 14
        spacing: 6
        TovlinLogo {
            objectName: "railLogo"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 10
            size: 24
        }
        Repeater {
            id: items
            // The champions page draws the helmet glyph instead of a symbol.
            model: [{ page: "live", symbol: "dot.radiowaves.left.and.right" }, { page: "champions", symbol: "" },
                    { page: "profile", symbol: "person.crop.circle" }, { page: "coach", symbol: "sparkles" }]
            RailItem {
                id: railItem
                required property var modelData
                objectName: "rail." + railItem.modelData.page
                Layout.alignment: Qt.AlignHCenter
                page: railItem.modelData.page
                symbol: railItem.modelData.symbol
                title: rail.pageTitle(railItem.modelData.page)
                value: rail.valueOf(railItem.modelData.page)
                current: rail.page === railItem.modelData.page
                dot: rail.dotOf(railItem.modelData.page)
                bounceKey: railItem.modelData.page === "live" ? (rail.shell.clientStep ?? "") : ""
                onClicked: rail.pageChosen(railItem.modelData.page)
            }
        }
        Item { Layout.fillHeight: true }
        RailItem {
            id: settingsItem
            objectName: "rail.settings"
            Layout.alignment: Qt.AlignHCenter
            page: "settings"
            symbol: "gearshape"
            title: rail.pageTitle("settings")
            current: rail.page === "settings"
            onClicked: rail.pageChosen("settings")
        }
    }
}
