pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tovlin

// The cards over the game, the size of the whole screen: build, enemies, augments and timers,
// each at the frame the card layout gives it; in layout mode the screen dimmed, every card
// switched on in the settings with a dashed outline and draggable, and the panel with the size
// and opacity sliders and Done (Escape too).
Item {
    id: view
    objectName: "overlayView"
    property SnapshotHost host: null
    property OverlayCards cards: null
    // The overlay host: the texts of its own keys, the samples and the timers card.
    property OverlayHost overlayTexts: null
    // The desktop's reduced-motion setting, for the cards' number changes.
    readonly property bool reduced: Motion ? Motion.reduced : false
    readonly property var game: view.host.game
    readonly property bool layout: view.cards?.layout ?? false
    readonly property list<string> shown: view.cards?.shown ?? []
    readonly property real scale: view.cards?.scale ?? 1
    readonly property real groundOpacity: view.cards?.opacity ?? 0.94
    property int framesVersion: 0

    function setArea() { if (view.cards) view.cards.setArea(view.width, view.height) }
    onWidthChanged: view.setArea()
    onHeightChanged: view.setArea()
    Component.onCompleted: view.setArea()

    Connections {
        target: view.cards
        function onFramesChanged() { view.framesVersion++ }
    }

    Rectangle {
        objectName: "overlayDim"
        anchors.fill: parent
        visible: view.layout
        color: Qt.rgba(0, 0, 0, 0.35)
    }

    component Placed: Item {
        id: placed
        property string card
        default property alias content: holder.data
        readonly property rect frame: { view.framesVersion; return view.cards ? view.cards.frame(placed.card) : Qt.rect(0, 0, 0, 0) }
        objectName: "overlayCard." + placed.card
        // Above the dim and the layout panel.
        z: 1
        visible: view.shown.indexOf(placed.card) >= 0
        x: placed.frame.x
        y: placed.frame.y
        width: placed.frame.width
        height: placed.frame.height
        opacity: { view.framesVersion; return view.cards && view.cards.measured(placed.card) ? 1 : 0 }
        Accessible.description: view.layout ? (view.overlayTexts?.text("cardLayoutHint") ?? "") : ""
        Item {
            id: holder
            width: childrenRect.width
            height: childrenRect.height
            scale: view.scale
            transformOrigin: Item.TopLeft
            onWidthChanged: placed.measure()
            onHeightChanged: placed.measure()
        }
        function measure() {
            if (view.cards && holder.width > 0 && holder.height > 0) view.cards.setSize(placed.card, holder.width, holder.height)
        }
        DragHandler {
            id: drag
            enabled: view.layout
            target: null
            dragThreshold: 2
            onTranslationChanged: if (drag.active && view.cards) view.cards.dragMoved(placed.card, drag.translation.x, drag.translation.y)
            onActiveChanged: if (!drag.active && view.cards) view.cards.dragEnded(placed.card)
        }
    }

    Placed {
        card: "build"
        // In a preview scene the mark sits above the card.
        Column {
            spacing: 8
            PreviewMark {
                objectName: "overlayPreviewMark"
                visible: text.length > 0
                text: view.host.shell.preview ?? ""
            }
            BuildCardContent {
                game: view.game
                layout: view.layout
                sample: view.layout ? (view.overlayTexts?.sampleBuild() ?? null) : null
                showSkills: view.overlayTexts?.buildParts?.skills ?? true
                showItems: view.overlayTexts?.buildParts?.items ?? true
                showMatchup: view.overlayTexts?.buildParts?.matchup ?? true
                groundOpacity: view.groundOpacity
                outlined: view.layout
            }
        }
    }
    Placed {
        card: "enemies"
        EnemiesCardContent {
            game: view.game
            texts: view.overlayTexts
            sample: view.layout
            groundOpacity: view.groundOpacity
            outlined: view.layout
        }
    }
    Placed {
        card: "augments"
        AugmentsCardContent {
            names: view.layout ? [] : view.augmentNames
            groundOpacity: view.groundOpacity
            outlined: view.layout
            texts: view.overlayTexts
        }
    }
    Placed {
        card: "timers"
        TimersCardContent {
            timers: view.overlayTexts?.timers ?? ({})
            groundOpacity: view.groundOpacity
            outlined: view.layout
        }
    }

    // The ARAM augments of the game in popularity order, from the build part.
    readonly property list<string> augmentNames: {
        const list = view.host.build.augments?.rows ?? null
        const names = []
        if (list) for (let i = 0; i < list.count && i < 6; ++i) names.push(list.get(i).name)
        return names
    }

    // Where the layout panel stands: the screen's centre unless a card lies over it, else the
    // first of the other places along the edges that no card covers (the least covered one
    // when every place is), so its sliders and Done stay in reach.
    function panelPlace(w, h) {
        view.framesVersion
        const frames = []
        if (view.cards)
            for (const name of view.shown) {
                const f = view.cards.frame(name)
                if (f.width > 0 && f.height > 0) frames.push(f)
            }
        const m = 24
        const xs = [(view.width - w) / 2, m, view.width - w - m]
        const ys = [(view.height - h) / 2, view.height - h - m, m]
        const places = []
        for (const y of ys) for (const x of xs) places.push(Qt.point(Math.max(0, x), Math.max(0, y)))
        let best = places[0]
        let least = -1
        for (const at of places) {
            let covered = 0
            for (const f of frames) {
                const cw = Math.min(at.x + w, f.x + f.width) - Math.max(at.x, f.x)
                const ch = Math.min(at.y + h, f.y + f.height) - Math.max(at.y, f.y)
                if (cw > 0 && ch > 0) covered += cw * ch
            }
            if (covered === 0) return at
            if (least < 0 || covered < least) { least = covered; best = at }
        }
        return best
    }

    Card {
        id: layoutPanel
        objectName: "overlayLayoutPanel"
        visible: view.layout
        readonly property point place: view.layout ? view.panelPlace(layoutPanel.width, layoutPanel.height) : Qt.point(0, 0)
        x: Math.round(layoutPanel.place.x)
        y: Math.round(layoutPanel.place.y)
        width: 360
        flat: true
        edge: Theme.line
        padding: 18
        spacing: 12
        PlainText {
            text: view.overlayTexts?.text("cardLayout") ?? ""
            font.pixelSize: 18
            font.weight: Font.DemiBold
            color: Theme.text
        }
        PlainText {
            Layout.fillWidth: true
            text: view.overlayTexts?.text("cardLayoutHint") ?? ""
            font.pixelSize: 12
            color: Theme.textSecondary
            wrapMode: Text.Wrap
        }
        RowLayout {
            PlainText { text: view.overlayTexts?.text("cardSize") ?? ""; color: Theme.text; Layout.fillWidth: true }
            Slider {
                id: scaleSlider
                objectName: "overlayScale"
                Layout.preferredWidth: 180
                from: 0.8
                to: 1.3
                value: view.scale
                onMoved: if (view.cards) view.cards.changeScale(scaleSlider.value)
            }
        }
        RowLayout {
            PlainText {
                text: { view.groundOpacity; return view.overlayTexts?.opacityLabel() ?? "" }
                color: Theme.text
                Layout.fillWidth: true
            }
            Slider {
                id: opacitySlider
                objectName: "overlayOpacity"
                Layout.preferredWidth: 180
                from: 0.5
                to: 1.0
                value: view.groundOpacity
                onMoved: if (view.cards) view.cards.changeOpacity(opacitySlider.value)
            }
        }
        PrimaryButton {
            objectName: "overlayDone"
            text: view.overlayTexts?.text("cardLayoutDone") ?? ""
            onClicked: if (view.cards) view.cards.finish()
        }
    }
    Shortcut {
        // Qt 6.4's lint does not know the StandardKey enumeration.
        sequence: StandardKey.Cancel  // qmllint disable unqualified
        enabled: view.layout
        onActivated: if (view.cards) view.cards.finish()
    }
}
