pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Tovlin

// The pick's build in one card (a build record), in one of four bands: "full" (the header and
// the whole build in five columns, the compact apply bar last), "compact" (the header, the apply
// status and the build in short), "row" (one header row with a mini build) and "note" (one header
// row). With an apply record (champion select) the card carries the apply controls: in the
// header for every band but "full". "Full build ›" opens the build step. The header's and the
// status rows' parts stay made and only show or hide; the full and compact bodies are made only
// while their band shows, each under a loader that stays in the layout, so a change of band never
// takes parts out of a layout while it is arranged.
Card {
    id: card
    objectName: "compactBuildCard"
    property var build: null
    property var apply: null
    property string band: "compact"
    property int cell: 20
    // The full band's grid cell: `cell`, or one less where the grid as drawn (its key cell 12
    // with 4 after it and the spacing, 18 in all) would run past the card's padding.
    readonly property int fullCell: {
        const room = width - 2 * padding - 300 - 150 - 260 - (champSelect ? 192 : 0) - 88 - 18 - 34
        return width > 0 ? Math.max(1, Math.min(cell, Math.floor(room / 18))) : cell
    }
    property var panel: null
    readonly property bool champSelect: apply !== null
    readonly property list<string> caption: build?.caption ?? []
    // The build's position word; the caption record leads with it when there is one.
    readonly property string position: build?.position ?? ""
    // The caption's own parts: the pick's place on the list and the rune page's games note.
    readonly property var captionParts: {
        const parts = []
        const skip = position.length > 0 && caption.length > 0 && caption[0] === position ? 1 : 0
        for (let i = skip; i < caption.length; ++i) parts.push(caption[i])
        return parts
    }
    // The start keys, for the row band's start line.
    readonly property var startKeys: skillStart
    readonly property list<string> skillStart: build?.skillStart ?? []
    readonly property list<string> skillMax: build?.skillMax ?? []
    readonly property list<string> levels: build?.levels ?? []
    readonly property bool hasMax: skillMax.length > 0
    readonly property string applyState: apply?.state ?? ""
    // The player's pick is locked in: the caption's "locked in" turns green.
    property bool locked: false
    // The core items' statistics line; read again with every new build record.
    readonly property var coreStats: {
        if (!build || !build.core || build.core.count === 0 || !panel || !panel.host) return null
        return panel.host.coreStats() || null
    }

    visible: !!build
    implicitWidth: 0
    padding: 14
    spacing: 10

    RowLayout {
        id: header
        objectName: "cardHeader"
        Layout.fillWidth: true
        spacing: 12
        // A child shown and hidden again while the row is arranged can stay counted in it; a new
        // arrangement on the next turn counts it as it stands.
        Timer {
            id: arrangeAgain
            interval: 0
            onTriggered: { header.layoutDirection = Qt.RightToLeft; header.layoutDirection = Qt.LeftToRight }
        }
        // How much the row band's pieces at their sizes, with the title at its shortest cut
        // form and no caption, are wider than the card.
        readonly property real shortBy: {
            if (card.band !== "row" || !card.build) return 0
            const gaps = 4 * spacing
            // The mini build from its pieces' sizes (its own width follows the start line).
            const spells = card.build?.spells.count ?? 0
            const core = card.build?.core.count ?? 0
            const start = card.skillStart.length > 0
            const mini = 26 + 22 * spells + 26 * core + 4 * Math.max(0, core - 1) + (start ? startLine.oneLine : 0)
                         + miniBuild.spacing * (spells + (start ? 2 : 1))
            return 28 + nameText.shortest + mini + 8 + headerEnd.implicitWidth + gaps - (card.width - 2 * card.padding)
        }
        // The caption gives way first, whole: where the row has no room for it at its own
        // shortest cut form, it stands out of the row with its spacing.
        readonly property bool captionRoom: shortBy + spacing + captionShortest.advanceWidth <= 0
        TextMetrics { id: captionShortest; font: Theme.subheadlineFont; text: "…" }
        Icon { size: 28; source: card.build?.icon ?? ""; Layout.minimumWidth: 28 }
        // The title and the caption are one line each, cut at their end with "…" where the row
        // is short: every other piece of the row keeps its size. The title keeps at least its
        // first letter and the ellipsis.
        PlainText {
            id: nameText
            objectName: "cardTitle"
            readonly property bool cutAllowed: true
            text: card.build ? card.build.champion + (card.position.length > 0 ? " · " + card.position : "") : ""
            font: Theme.headlineFont
            maximumLineCount: 1
            elide: Text.ElideRight
            // Its whole width from the metrics: an elided text's implicit width follows the
            // elision in a layout.
            TextMetrics { id: nameWidth; font: nameText.font; text: nameText.text }
            TextMetrics { id: nameShortest; font: nameText.font; text: nameText.text.slice(0, 1) + "…" }
            readonly property real shortest: Math.min(Math.ceil(nameShortest.advanceWidth) + 1, Layout.maximumWidth)
            Layout.fillWidth: true
            Layout.minimumWidth: shortest
            Layout.preferredWidth: Math.ceil(nameWidth.advanceWidth)
            Layout.maximumWidth: Math.ceil(nameWidth.advanceWidth)
            // Cut, the title carries its whole text as hover help; where the caption stands out
            // of the row for want of room, the help carries it on a second line.
            readonly property bool captionOut: captionRow.plain.length > 0 && !captionRow.visible
            HoverHandler { id: nameHover }
            HelpTip {
                objectName: "cardTitleHelp"
                shown: nameHover.hovered && (nameText.truncated || nameText.captionOut)
                text: nameText.text + (nameText.captionOut ? "\n" + captionRow.plain : "")
            }
        }
        // The caption, its first "locked in" green while the pick is locked.
        RowLayout {
            id: captionRow
            objectName: "cardCaption"
            readonly property string plain: card.captionParts.join(" · ")
            readonly property var parts: card.splitLocked(plain, card.locked, Texts.label("build.locked"))
            visible: plain.length > 0 && (card.band !== "row" || header.captionRoom)
            onVisibleChanged: arrangeAgain.restart()
            spacing: 0
            clip: true
            // No wider than its text: the mini build follows right after it.
            TextMetrics { id: captionWidth; font: Theme.subheadlineFont; text: captionRow.plain }
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.preferredWidth: Math.ceil(captionWidth.advanceWidth)
            Layout.maximumWidth: Math.ceil(captionWidth.advanceWidth)
            Accessible.role: Accessible.StaticText
            Accessible.name: plain
            PlainText {
                objectName: "captionBefore"
                readonly property bool cutAllowed: true
                visible: text.length > 0
                text: captionRow.parts[0]
                font: Theme.subheadlineFont
                color: Theme.textSecondary
                maximumLineCount: 1
                elide: Text.ElideRight
                Layout.fillWidth: captionRow.parts[1].length === 0
                Layout.minimumWidth: 0
                Accessible.ignored: true
            }
            PlainText {
                objectName: "captionLocked"
                visible: text.length > 0
                text: captionRow.parts[1]
                font: Theme.subheadlineFont
                color: Theme.green
                maximumLineCount: 1
                Accessible.ignored: true
            }
            PlainText {
                objectName: "captionAfter"
                readonly property bool cutAllowed: true
                visible: text.length > 0
                text: captionRow.parts[2]
                font: Theme.subheadlineFont
                color: Theme.textSecondary
                maximumLineCount: 1
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Accessible.ignored: true
            }
        }
        // The mini build of the row band: the keystone, each spell, the start line and the core
        // group stand as the header row's own elements, spaced as the row, each at its size.
        RowLayout {
            id: miniBuild
            objectName: "miniBuild"
            visible: card.band === "row" && !!card.build
            Layout.minimumWidth: implicitWidth
            spacing: header.spacing
            ItemIcon { size: 26; item: card.build?.keystone ?? null }
            Repeater {
                model: card.build?.spells ?? null
                ItemIcon { required property var model; size: 22; item: model }
            }
            // "Start:" and the start keys side by side on their first baseline; where the row
            // is still short with the title cut, the keys wrap beside the label.
            Row {
                id: startLine
                objectName: "miniStart"
                readonly property real oneLine: Math.ceil(startLabelWidth.advanceWidth) + spacing
                                                + Math.ceil(startKeysWidth.advanceWidth)
                visible: card.skillStart.length > 0
                spacing: 4
                TextMetrics { id: startLabelWidth; font: startLabel.font; text: startLabel.text }
                TextMetrics { id: startKeysWidth; font: startKeysText.font; text: startKeysText.text }
                TextMetrics { id: startKeyWidth; font: startKeysText.font; text: "W\u00a0›" }
                PlainText {
                    id: startLabel
                    text: Texts.label("build.start") + ":"
                    font: Theme.subheadlineFont
                    color: Theme.lavender
                    anchors.baseline: startKeysText.baseline
                }
                PlainText {
                    id: startKeysText
                    objectName: "miniStartKeys"
                    readonly property real whole: Math.ceil(startKeysWidth.advanceWidth)
                    width: Math.max(Math.ceil(startKeyWidth.advanceWidth), whole - Math.max(0, header.shortBy))
                    // A key and its "›" stay together, so a wrapped line never starts with "›".
                    text: (card.startKeys || []).join("\u00a0› ")
                    font.family: Theme.monoFamily
                    font.pixelSize: 12
                    font.weight: Font.Bold
                    color: Theme.lavender
                    wrapMode: Text.Wrap
                }
            }
            RowLayout {
                spacing: 4
                Repeater {
                    model: card.build?.core ?? null
                    ItemIcon { required property var model; size: 26; item: model }
                }
            }
        }
        // The one-line apply status of the note band.
        RowLayout {
            objectName: "headerApplyStatus"
            visible: card.band === "note" && card.champSelect
                     && (card.applyState === "applied" || card.applyState === "pagesFull" || card.applyState === "failed")
            spacing: 8
            // As wide as its parts, giving way to the controls at the row's end.
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.maximumWidth: implicitWidth
            // "✓ Applied" with the undo hint as its help; a failure or the limit text with itself.
            PlainText {
                id: appliedMark
                objectName: "headerApplied"
                readonly property string whole: card.apply?.applied?.text ?? ""
                readonly property int cut: whole.indexOf(" · ")
                readonly property string help: cut < 0 ? "" : whole.slice(cut + 3)
                visible: card.applyState === "applied"
                text: cut < 0 ? whole : whole.slice(0, cut)
                font.family: Theme.subheadlineFont.family
                font.pixelSize: Theme.subheadlineFont.pixelSize
                font.weight: Font.Bold
                color: Theme.green
                HoverHandler { id: appliedHover }
                HelpTip { shown: appliedHover.hovered && appliedMark.help.length > 0; text: appliedMark.help }
            }
            PlainText {
                id: statusText
                objectName: "headerStatusText"
                // One line, cut at its end where the row is short; its help reads it whole.
                readonly property bool cutAllowed: true
                visible: card.applyState === "failed" || card.applyState === "pagesFull"
                // Its whole width from the metrics: an elided text's implicit width follows the
                // elision in a layout.
                TextMetrics { id: statusWidth; font: statusText.font; text: statusText.text }
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                Layout.preferredWidth: Math.ceil(statusWidth.advanceWidth)
                Layout.maximumWidth: Math.ceil(statusWidth.advanceWidth)
                text: card.applyState === "failed" ? card.apply.failed ?? ""
                      : card.applyState === "pagesFull" ? card.apply.pagesFull?.text ?? "" : ""
                font: card.applyState === "failed" ? Theme.subheadlineFont : Theme.calloutFont
                color: card.applyState === "failed" ? Theme.red : Theme.text
                maximumLineCount: 1
                elide: Text.ElideRight
                HoverHandler { id: statusHover }
                HelpTip { shown: statusHover.hovered && statusText.text.length > 0; text: statusText.text }
            }
            PagesFullNotice {
                visible: card.applyState === "pagesFull"
                apply: card.apply
                panel: card.panel
                buttonsOnly: true
            }
        }
        Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
        // The apply controls and the link at the row's end, each at its size.
        RowLayout {
            id: headerEnd
            objectName: "cardHeaderEnd"
            Layout.fillWidth: false
            Layout.minimumWidth: implicitWidth
            spacing: 12
            ApplyChecks {
                visible: card.champSelect && card.band !== "full"
                apply: card.apply
                panel: card.panel
            }
            ApplyButton {
                id: headerButton
                property Item layoutSurface: card
                visible: card.champSelect && card.band !== "full" && card.applyState !== "pagesFull" && headerButton.label.length > 0
                Layout.fillWidth: false
                Layout.preferredWidth: 140
                Layout.maximumWidth: 140
                faceFills: false
                apply: card.apply
                panel: card.panel
            }
            SecondaryButton {
                objectName: "fullBuildLink"
                text: Texts.label("build.full")
                Accessible.name: text.replace(/ ›/g, "")
                onClicked: if (card.panel) card.panel.run("step", { step: "build" })
            }
        }
    }
    // The apply status rows of the compact and row bands.
    // Shown only while a row has something to say: empty, it would take the card's spacing.
    ColumnLayout {
        objectName: "cardApplyStatus"
        visible: card.champSelect && (card.band === "compact" || card.band === "row")
                 && ((card.applyState === "applied" && (card.apply?.applied?.text ?? "").length > 0)
                     || card.applyState === "pagesFull"
                     || (card.applyState === "failed" && (card.apply?.failed ?? "").length > 0))
        Layout.fillWidth: true
        spacing: 8
        AppliedLabel {
            visible: card.applyState === "applied"
            Layout.fillWidth: true
            line: card.apply?.applied ?? null
        }
        ApplyStatus {
            Layout.fillWidth: true
            apply: card.apply
            panel: card.panel
            oneRow: true
        }
    }
    // The five columns of the full band.
    BoundLoader {
        active: card.band === "full"
        visible: active
        Layout.fillWidth: true
        sourceComponent: RowLayout {
            objectName: "cardColumns"
            spacing: 22
            ColumnLayout {
                objectName: "cardRunesColumn"
                Layout.preferredWidth: 300
                Layout.minimumWidth: 300
                Layout.maximumWidth: 300
                Layout.alignment: Qt.AlignTop
                spacing: 6
                SectionLabel { title: Texts.label("build.runes"); color: Theme.lavender }
                // The rune line with the runes' names and the two trees' names under them.
                RuneRows {
                    Layout.fillWidth: true
                    build: card.build
                    iconSize: 22
                    panel: card.panel
                }
            }
            ColumnLayout {
                objectName: "cardSpellsColumn"
                Layout.preferredWidth: 150
                Layout.minimumWidth: 150
                Layout.maximumWidth: 150
                Layout.alignment: Qt.AlignTop
                spacing: 8
                SectionLabel { title: Texts.label("build.spells"); color: Theme.textSecondary }
                Repeater {
                    model: card.build?.spells ?? null
                    SpellEntry { panel: card.panel }
                }
            }
            ColumnLayout {
                objectName: "cardSkillsColumn"
                visible: card.hasMax
                Layout.alignment: Qt.AlignTop
                spacing: 8
                SectionLabel { title: Texts.label("build.skillOrder"); color: Theme.textSecondary }
                // The start and max lines side by side; where they are wider than the grid of 18
                // levels, the max line stands under the start line.
                GridLayout {
                    id: fullLines
                    objectName: "cardSkillLines"
                    readonly property real oneRow: fullStart.implicitWidth + columnSpacing + fullMax.implicitWidth
                    columns: oneRow > 18 * card.fullCell + 18 + 34 ? 1 : 2
                    columnSpacing: 12
                    rowSpacing: 4
                    SkillOrderText { id: fullStart; label: Texts.label("build.start"); keys: card.skillStart; color: Theme.lavender; labelFont: Theme.subheadlineFont }
                    SkillOrderText { id: fullMax; label: Texts.label("build.max"); keys: card.skillMax; color: Theme.text; labelFont: Theme.subheadlineFont }
                }
                // Made only while its band shows: a grid is the card's largest part.
                BoundLoader {
                    visible: card.levels.length > 0
                    active: card.band === "full"
                    sourceComponent: SkillOrderGrid {
                        objectName: "cardSkillGrid"
                        levels: card.levels
                        cell: card.fullCell
                        title: Texts.label("build.skillOrder")
                    }
                }
            }
            ColumnLayout {
                objectName: "cardItemsColumn"
                Layout.preferredWidth: 260
                Layout.minimumWidth: 260
                Layout.maximumWidth: 260
                Layout.alignment: Qt.AlignTop
                spacing: 6
                SectionLabel { title: Texts.label("build.items"); color: Theme.textSecondary }
                ItemRows { starterSize: 26 }
                CoreNames { visible: (card.build?.core.count ?? 0) > 0 }
                CoreStatsLine { visible: !!card.coreStats && card.band === "full"; stats: card.coreStats }
            }
            Item { Layout.fillWidth: true }
            ApplyBar {
                visible: card.champSelect
                Layout.preferredWidth: 170
                Layout.minimumWidth: 170
                Layout.maximumWidth: 170
                Layout.alignment: Qt.AlignTop
                // The full band stacks the bar's rows 8 apart.
                spacing: 8
                full: false
                apply: card.apply
                panel: card.panel
            }
        }
    }
    // The short body of the compact band.
    BoundLoader {
        active: card.band === "compact"
        visible: active
        Layout.fillWidth: true
        sourceComponent: RowLayout {
            objectName: "cardCompactBody"
            spacing: 24
            // Every column but the last keeps its ideal width; the core names take what is left.
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: false
                spacing: 7
                RowLayout {
                    spacing: 5
                    ItemIcon { size: 30; item: card.build?.keystone ?? null }
                    Repeater {
                        model: card.build?.primaryRunes ?? null
                        ItemIcon { required property var model; size: 22; item: model }
                    }
                    Item { implicitWidth: 7; implicitHeight: 1 }
                    Repeater {
                        model: card.build?.secondaryRunes ?? null
                        ItemIcon { required property var model; size: 22; item: model }
                    }
                }
                PlainText {
                    text: card.build ? card.build.primaryStyle + " · " + card.build.secondaryStyle : ""
                    font: Theme.subheadlineFont
                    color: Theme.textSecondary
                    maximumLineCount: 1
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: false
                spacing: 6
                Repeater {
                    model: card.build?.spells ?? null
                    SpellEntry { panel: card.panel }
                }
            }
            ColumnLayout {
                visible: card.hasMax
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: false
                spacing: 6
                RowLayout {
                    spacing: 12
                    SkillOrderText { label: Texts.label("build.start"); keys: card.skillStart; color: Theme.lavender; labelFont: Theme.subheadlineFont }
                    SkillOrderText { label: Texts.label("build.max"); keys: card.skillMax; color: Theme.text; labelFont: Theme.subheadlineFont }
                }
                BoundLoader {
                    visible: card.levels.length > 0
                    active: card.band === "compact"
                    sourceComponent: SkillOrderGrid {
                        levels: card.levels
                        cell: 12
                        title: Texts.label("build.skillOrder")
                    }
                }
            }
            ItemRows {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: false
                starterSize: 22
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                Layout.topMargin: (card.build?.starter.count ?? 0) > 0 ? 28 : 0
                spacing: 4
                CoreNames {}
                CoreStatsLine { visible: !!card.coreStats && card.band === "compact"; stats: card.coreStats }
            }
        }
    }

    // "Start" with the starter icons at `starterSize`, then the core icons (40) joined by "›".
    component ItemRows: ColumnLayout {
        id: rows
        property int starterSize: 22
        spacing: 6
        RowLayout {
            objectName: "cardStarterRow"
            visible: (card.build?.starter.count ?? 0) > 0
            spacing: 6
            PlainText { text: Texts.label("build.start"); font: Theme.captionFont; color: Theme.textSecondary }
            Repeater {
                model: card.build?.starter ?? null
                ItemIcon { required property var model; size: rows.starterSize; item: model }
            }
        }
        RowLayout {
            objectName: "cardCoreRow"
            visible: (card.build?.core.count ?? 0) > 0
            spacing: 6
            Repeater {
                model: card.build?.core ?? null
                RowLayout {
                    id: core
                    required property var model
                    required property int index
                    spacing: 6
                    PlainText {
                        visible: core.index > 0
                        text: "›"
                        color: Theme.textTertiary
                        Accessible.ignored: true
                    }
                    ItemIcon { size: 40; item: core.model }
                }
            }
        }
    }

    // The core items' names in a row, in at most two lines.
    component CoreNames: PlainText {
        Layout.fillWidth: true
        text: card.coreNames()
        font: Theme.subheadlineFont
        color: Theme.textSecondary
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    // The win rate of the core items in its tone, then their games.
    component CoreStatsLine: Row {
        id: line
        property var stats: null
        objectName: "coreStatsLine"
        spacing: 4
        Accessible.role: Accessible.StaticText
        Accessible.name: stats ? stats.rate + " " + stats.rest : ""
        RateText { text: line.stats?.rate ?? ""; tone: line.stats?.tone ?? "muted"; Accessible.ignored: true }
        PlainText {
            text: line.stats?.rest ?? ""
            font: Theme.subheadlineFont
            color: Theme.textSecondary
            Accessible.ignored: true
        }
    }

    // The caption cut around its first "locked in" while the pick is locked: [before, the
    // locked text, after]; else the whole caption first.
    function splitLocked(plain, locked, lockedText) {
        const at = locked && lockedText.length > 0 ? plain.indexOf(lockedText) : -1
        if (at < 0) return [plain, "", ""]
        return [plain.slice(0, at), lockedText, plain.slice(at + lockedText.length)]
    }

    function coreNames() {
        const names = []
        const core = build ? build.core : null
        for (let i = 0; core && i < core.count; ++i) names.push(core.get(i).name)
        return names.join(" › ")
    }
}
