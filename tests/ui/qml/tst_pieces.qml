// The shared pieces laid out offscreen: their geometry and the choices they make.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest
import Tovlin

Item {
    id: scene
    width: 800
    height: 600

    Component { id: deltaBar; CenteredDeltaBar { width: 80; height: 8 } }
    Component { id: stepDot; StepDot {} }
    Component { id: matchup; MatchupBar { width: 400; ourName: "Ahri"; theirName: "Zed"; ourRate: "55.0%"; theirRate: "45.0%" } }
    Component { id: bench; BenchCard { width: 200; name: "Lux"; hasStats: true; rateText: "51.0%"; gamesText: "12,345 games"; tone: "positive" } }
    ListModel {
        id: augmentRows
        ListElement { name: "Varázsló lendület"; text: "Ability haste after each cast." }
    }
    Component { id: augmentList; AugmentList { augments: ({ rows: augmentRows, note: "" }) } }
    Component { id: aramSection; AramSection { heading: "Available champions · 10"; hint: "switch after you pick"; Item { implicitHeight: 10 } } }
    Component { id: statTile; StatTile { width: 200; label: "KDA"; value: "3.2" } }
    Component { id: icon; Icon {} }
    Component { id: emphasis; EmphasisText { width: 300 } }
    Component { id: wideBuildCard; WideBuildCard { width: 600; page: ({ matchup: { title: "Matchup vs Zed" } }) } }
    Component { id: panelArt; PanelArt { width: 800; height: 500; headerTextEnd: 100; topShown: true; glowShown: true } }
    Component { id: glyph; BarbuteGlyph { width: 22; height: 44 } }
    Component { id: playerLine; PlayerLine {} }
    Component { id: primary; Item { width: 120; height: 10; PrimaryButton { objectName: "button"; width: parent.width; text: "Accept the match now" } } }

    Component { id: laneRow; LaneRow { width: 780; height: 150; laneGold: "lane gold" } }
    Component { id: laneSide; LaneSide { width: 200; height: 96 } }
    TextMetrics { id: leeLeast; font: Theme.headlineFont; text: "Lee…" }
    ListModel {
        id: applyLines
        ListElement { key: "optRunes"; title: "Rúnaoldal"; on: true; enabled: true }
        ListElement { key: "optSpells"; title: "Idézői varázslatok"; on: true; enabled: true }
        ListElement { key: "optItems"; title: "Tárgy szett"; on: false; enabled: true }
    }
    Component { id: checkRow; ApplyChecks { apply: ({ checks: applyLines }) } }
    Component { id: pressedRow; PressedRow { width: 100; height: 30 } }
    Component { id: startLine; SkillStartLine { label: "Start"; levelUpFormat: "Level up: %1"; size: 20 } }
    Component {
        id: smallPieces
        Column {
            NumberBadge { number: 12 }
            PremadeChip { group: 12; label: "Premade group 12" }
            TagChip { text: "High WR"; good: true; spoken: "high win rate" }
            EnglishMarkedText { text: "Strong early"; hungarian: true; badgeHelp: "Az OP.GG ezt csak angolul adja meg" }
            LabeledValue { width: 200; label: "Gold"; value: "3,100" }
            SecondaryButton { text: "Later" }
            SlotArt { width: 40; height: 40 }
        }
    }

    TestCase {
        name: "Pieces"
        when: windowShown

        function test_deltaBar_data() {
            return [
                {tag: "ahead", value: 1, width: 40, x: 0},
                {tag: "behind", value: -0.2, width: 8, x: 40},
                {tag: "even", value: 0, width: 0, x: 40},
            ]
        }
        function test_deltaBar(data) {
            const bar = createTemporaryObject(deltaBar, scene, {value: data.value, scale: 40})
            const fill = findChild(bar, "fill")
            compare(fill.width, data.width)
            compare(fill.x, data.x)
            compare(Qt.colorEqual(fill.color, data.value > 0 ? "#b9a6ff" : "#b3adc4"), true)
        }

        function test_stepDot() {
            const dot = createTemporaryObject(stepDot, scene, {number: 3, lit: true, done: true})
            verify(findChild(dot, "number").visible, "lit wins over done")
            verify(!findChild(dot, "check").visible)
            dot.lit = false
            verify(findChild(dot, "check").visible)
            verify(!findChild(dot, "number").visible)
            compare(dot.width, 20)
        }

        function test_matchupBarClampsTheRate() {
            const bar = createTemporaryObject(matchup, scene, {winRate: 1.2})
            waitForRendering(bar)
            const ours = findChild(bar, "ours")
            const theirs = findChild(bar, "theirs")
            compare(ours.width, ours.parent.width - 2)
            compare(theirs.width, 0)
            bar.winRate = -0.1
            compare(ours.width, 0)
        }

        // The bar always holds both names: whole while there is room, cut at their ends beside
        // the rates where the row is short, and on a line of their own over the rates where
        // they would get less than a few letters; never under a rate.
        function test_matchupBarKeepsBothNames() {
            const bar = createTemporaryObject(matchup, scene, {ourName: "Aurelion Sol", theirName: "Syndra"})
            for (const width of [600, 260]) {
                bar.width = width
                waitForRendering(bar)
                const ours = findChild(bar, "ourName")
                const theirs = findChild(bar, "theirName")
                verify(ours.visible && theirs.visible, "width " + width)
                verify(ours.width > 10 && theirs.width > 10, "width " + width)
                const row = ours.parent
                const rates = Array.from(row.children).filter(c => c.text === "55.0%" || c.text === "45.0%")
                compare(rates.length, 2)
                compare(bar.namesOwnLine, width < 600, "width " + width)
                if (bar.namesOwnLine) {
                    verify(rates[0].y >= ours.y + ours.height - 0.5 && rates[1].y >= theirs.y + theirs.height - 0.5)
                    verify(ours.x + ours.width <= theirs.x, "the names apart")
                } else {
                    verify(rates[0].x >= ours.x + ours.width, "our rate after our name")
                    verify(rates[1].x + rates[1].implicitWidth <= theirs.x, "their rate before their name")
                }
                if (width === 600) verify(!ours.truncated && !theirs.truncated)
            }
        }

        function test_emphasisText_data() {
            return [
                {tag: "rate in a sentence", before: "Win rate: ", strong: "48.8%", after: " · 4,120 games", gap: false,
                 text: "Win rate: <b><font color=\"#ff6b7a\">48.8%</font></b> · 4,120 games",
                 spoken: "Win rate: 48.8% · 4,120 games"},
                {tag: "label and note", before: "", strong: "Mixed damage", after: "based on 4/5 champions", gap: true,
                 text: "<b><font color=\"#ff6b7a\">Mixed damage</font></b>\u00a0 based on 4/5 champions",
                 spoken: "Mixed damage  based on 4/5 champions"},
                {tag: "label alone", before: "", strong: "Mixed damage", after: "", gap: true,
                 text: "<b><font color=\"#ff6b7a\">Mixed damage</font></b>", spoken: "Mixed damage"},
                {tag: "no bold piece", before: "Win rate", strong: "", after: " · 12 games", gap: true,
                 text: "Win rate · 12 games", spoken: "Win rate · 12 games"},
                {tag: "markup in every piece", before: "<i>a</i> & ", strong: "<b>5%</b>", after: " <br>", gap: false,
                 text: "&lt;i&gt;a&lt;/i&gt; &amp; <b><font color=\"#ff6b7a\">&lt;b&gt;5%&lt;/b&gt;</font></b> &lt;br&gt;",
                 spoken: "<i>a</i> & <b>5%</b> <br>"},
            ]
        }
        function test_emphasisText(data) {
            const line = createTemporaryObject(emphasis, scene, {before: data.before, strong: data.strong, after: data.after,
                                                                 gap: data.gap, strongColor: "#ff6b7a"})
            compare(line.textFormat, Text.StyledText)
            compare(line.text, data.text)
            compare(line.Accessible.name, data.spoken)
            compare(line.lineCount, 1)
        }

        // Beside the players the matchup is a block of the build card, not a card inside it.
        function test_wideBuildCardHoldsThePlainMatchup() {
            const card = createTemporaryObject(wideBuildCard, scene)
            waitForRendering(card)
            const block = findChild(card, "matchupBlock")
            verify(block.visible)
            verify(block.plain)
        }

        function test_benchCardRateBar_data() {
            return [{tag: "0.44", rate: 0.44, fill: 0}, {tag: "0.51", rate: 0.51, fill: 0.5}, {tag: "0.58", rate: 0.58, fill: 1}]
        }
        function test_benchCardRateBar(data) {
            const card = createTemporaryObject(bench, scene, {winRate: data.rate})
            waitForRendering(card)
            const rate = findChild(card, "rate")
            fuzzyCompare(findChild(rate, "fill").width, rate.width * data.fill, 0.01)
            verify(card.height >= 148)
            card.hasStats = false
            verify(!rate.visible)
        }

        // The place number at the left and the tier chip at the right, also where the statistics
        // come in the same pass as a new width (the first cards of a bench grid).
        function test_benchCardPlaceAndTierStandApart() {
            const card = createTemporaryObject(bench, scene, {width: 140, hasStats: false, place: 1, tier: 1, tierText: "T1"})
            waitForRendering(card)
            card.hasStats = true
            card.width = 178
            waitForRendering(card)
            const place = findChild(card, "benchPlace")
            const tier = findChild(card, "benchTier")
            compare(place.mapToItem(card, 0, 0).x, 12)
            verify(tier.visible)
            fuzzyCompare(tier.mapToItem(card, tier.width, 0).x, card.width - 12, 0.5)
            const games = findChild(card, "benchGames")
            verify(games.visible)
            fuzzyCompare(games.mapToItem(card, games.width, 0).x, card.width - 12, 0.5)
        }

        // One card at every width: padding 12, the chip right of the place, every text on one
        // line inside the card; the games beside the name while both fit, else under it, so a
        // card of the grid's least width (120) shows name, tier, games and rate uncut.
        function test_benchCardKeepsItsTextsReadable_data() {
            return [{tag: "roomy", width: 260, stacked: false}, {tag: "least", width: 120, stacked: true},
                    {tag: "below the least", width: 70, stacked: true}]
        }
        function test_benchCardKeepsItsTextsReadable(data) {
            const card = createTemporaryObject(bench, scene, {width: data.width, place: 1, tier: 1, tierText: "T1", hasStats: true,
                                                              name: "Miss Fortune", gamesText: "184,210 games", rateText: "52.4%"})
            waitForRendering(card)
            verify(card.clip)
            compare(card.height, 148)
            const place = findChild(card, "benchPlace")
            const tier = findChild(card, "benchTier")
            const name = findChild(card, "benchName")
            const games = findChild(card, "benchGames")
            const rate = findChild(card, "benchRate")
            compare(place.mapToItem(card, 0, 0).x, 12)
            verify(tier.visible)
            verify(tier.mapToItem(card, 0, 0).x >= place.mapToItem(card, place.width, 0).x + 8)
            for (const text of [name, games, rate]) {
                verify(text.visible)
                compare(text.lineCount, 1)
                verify(text.mapToItem(card, 0, 0).x >= 12)
                verify(text.mapToItem(card, text.width, 0).x <= card.width - 12 + 0.5)
            }
            verify(rate.mapToItem(card, 0, 0).y >= games.mapToItem(card, 0, games.height).y - 0.5)
            verify(rate.mapToItem(card, 0, 0).y >= name.mapToItem(card, 0, name.height).y)
            verify(tier.mapToItem(card, 0, tier.height).y <= name.mapToItem(card, 0, 0).y)
            if (data.stacked) {
                verify(games.mapToItem(card, 0, 0).y >= name.mapToItem(card, 0, name.height).y - 0.5)
                compare(games.mapToItem(card, 0, 0).x, 12)
            } else {
                verify(games.mapToItem(card, 0, 0).x >= name.mapToItem(card, name.width, 0).x)
            }
            if (data.width >= 120) {
                for (const text of [games, rate])
                    verify(!text.truncated, text.objectName)
                compare(tier.mapToItem(card, tier.width, 0).x <= card.width - 12 + 0.5, true)
            }
        }

        // An ARAM section's title line is one row at every width: the title at its own size, the
        // hint at the right at least 20 after it; short of room the hint is cut (its whole text as
        // help), never moved under the title; a line narrower than the title alone cuts the title.
        function test_aramSectionTitleLineKeepsOneRow_data() {
            return [{tag: "both fit", width: 500, hintCut: false, cut: false},
                    {tag: "the hint gives way", width: 230, hintCut: true, cut: false},
                    {tag: "narrower than the title", width: 120, hintCut: true, cut: true}]
        }
        function test_aramSectionTitleLineKeepsOneRow(data) {
            const section = createTemporaryObject(aramSection, scene, {width: data.width})
            waitForRendering(section)
            const title = findChild(section, "sectionTitle")
            const hint = findChild(section, "sectionHint")
            compare(title.lineCount, 1)
            compare(title.truncated, data.cut)
            if (!data.cut) compare(title.width, title.implicitWidth)
            verify(title.mapToItem(section, title.width, 0).x <= section.width - 12 + 0.5)
            // Left no room at all, the hint is not drawn as a sliver.
            compare(hint.visible, !data.cut)
            if (data.cut) return
            compare(hint.mapToItem(section, hint.width, 0).x, section.width - 12)
            compare(hint.lineCount, 1)
            compare(hint.truncated, data.hintCut)
            fuzzyCompare(hint.mapToItem(section, 0, hint.height / 2).y, title.mapToItem(section, 0, title.height / 2).y, 1)
            verify(hint.mapToItem(section, 0, 0).x >= title.mapToItem(section, title.width, 0).x + 20 - 0.5)
            if (data.hintCut) {
                let tip = null
                for (let i = 0; i < hint.children.length; ++i)
                    if (hint.children[i].hasOwnProperty("wanted")) tip = hint.children[i]
                verify(tip, "the cut hint carries its help")
                compare(tip.text, "switch after you pick")
            }
        }

        // An augment's row keeps its name on one line: where it is cut, the row's help leads
        // with the whole name before the augment's text; uncut, the help is the text alone.
        function test_aCutAugmentNameLeadsItsHelp_data() {
            return [{tag: "room", width: 800, cut: false}, {tag: "two narrow columns", width: 200, cut: true}]
        }
        function test_aCutAugmentNameLeadsItsHelp(data) {
            const list = createTemporaryObject(augmentList, scene, {width: data.width})
            waitForRendering(list)
            const row = findChild(list, "augmentRow")
            const tip = findChild(row, "augmentTip")
            let name = null
            const line = findChild(row, "augmentLine")
            for (let i = 0; i < line.children.length; ++i)
                if (line.children[i].text === "Varázsló lendület") name = line.children[i]
            verify(name)
            compare(name.lineCount, 1)
            compare(name.truncated, data.cut)
            compare(tip.text, data.cut ? "Varázsló lendület\nAbility haste after each cast." : "Ability haste after each cast.")
        }

        // The apply row's tick boxes keep their one-line widths while the row has room; short of
        // it, only the label that saves the most wraps at its widest word, and every label once
        // that one is not enough.
        function test_applyChecksWrapOnlyWhatTheRowLacks() {
            const row = createTemporaryObject(checkRow, scene)
            waitForRendering(row)
            const lines = ["optRunes", "optSpells", "optItems"].map(key => findChild(row, "applyCheck." + key))
            const labels = lines.map(line => findChild(line, "checkLabel"))
            const wraps = () => labels.map(label => label.lineCount > 1)
            const natural = row.naturalWidth
            verify(natural > 0)
            const cases = [
                { room: natural + 200, wrapped: [false, false, false] },
                { room: natural, wrapped: [false, false, false] },
                { room: natural - 10, wrapped: [false, true, false] },
                { room: natural - 200, wrapped: [false, true, true] },
            ]
            for (const c of cases) {
                row.room = c.room
                waitForRendering(row)
                compare(wraps(), c.wrapped, "room " + c.room)
                for (let i = 0; i < lines.length; ++i) {
                    compare(lines[i].width, c.wrapped[i] ? lines[i].leastWidth : lines[i].implicitWidth)
                    verify(labels[i].width >= labels[i].contentWidth - 0.5)
                }
            }
        }

        function test_statTileKeepsThreeLines() {
            const bare = createTemporaryObject(statTile, scene)
            const withSub = createTemporaryObject(statTile, scene, {sub: "per game"})
            compare(bare.implicitHeight, withSub.implicitHeight)
        }

        function test_iconCorners() {
            const square = createTemporaryObject(icon, scene, {size: 40, round: false})
            compare(findChild(square, "frame").radius, 8)
            const circle = createTemporaryObject(icon, scene, {size: 40, round: true})
            compare(findChild(circle, "frame").radius, 20)
        }

        function test_helmetStaysSquareAndCentred() {
            const helmet = createTemporaryObject(glyph, scene)
            const shape = findChild(helmet, "shape")
            fuzzyCompare(shape.scale, 22 / 512, 1e-9)
            fuzzyCompare(shape.y, 11, 1e-9)
            fuzzyCompare(shape.x, 0, 1e-9)
        }

        function test_playerLineRankText() {
            const line = createTemporaryObject(playerLine, scene, {loading: true})
            compare(line.rankText, "…")
            line.loading = false
            compare(line.rankText, "Unranked")
            line.rank = "Gold II"
            compare(line.rankText, "Gold II")
        }

        function test_playerLineCompactFalls() {
            const tags = [{text: "Win streak", good: true, spoken: "win streak"}, {text: "OTP", good: false, spoken: "one trick"}]
            const line = createTemporaryObject(playerLine, scene, {compact: true, rank: "Gold II · 52% in 120", tags: tags,
                                                                   premade: {group: 2, label: "Premade group 2"}, width: 2000})
            compare(line.candidate, 0)
            line.width = line.implicitWidth - 1
            compare(line.candidate, 1)
            line.width = 10
            compare(line.candidate, 3, "no season texts: the rank alone")
            line.seasonRank = "Gold II"
            line.seasonGames = "120 games"
            compare(line.candidate, 2)
        }

        function test_smallPiecesLoad() {
            const pieces = createTemporaryObject(smallPieces, scene)
            verify(pieces !== null)
            waitForRendering(pieces)
        }

        function test_laneRowWithoutAnEnemy() {
            const side = {champion: {id: 103, name: "Ahri", icon: ""}, level: 6, line: "Player · Gold II", tint: "lumen",
                          mine: true, opponent: false, kda: "3 / 1 / 7", cs: "K / D / A · 54 CS", items: [null, {id: 1, name: "Boots", icon: ""}],
                          spoken: "Ahri"}
            const row = createTemporaryObject(laneRow, scene, {lane: {lane: "mid", ours: side}, caption: true})
            waitForRendering(row)
            compare(row.hasChart, false)
            compare(row.barValue, 0)
            row.lane = {lane: "mid", text: "+2,000", diff: 2000, total: 4000, ours: side, theirs: side}
            compare(row.hasChart, true)
            compare(row.barValue, 1)
            row.lane = {lane: "mid", text: "0", diff: 0, total: 0, ours: side, theirs: side}
            compare(row.barValue, 0)
        }

        // A long Hungarian tag beside the name: at a narrow side the name keeps its first
        // letters and the tag is cut, its help reading it whole; wider, both stand whole again
        // (200: a side of the narrowest panel that shows the players, 1100 wide).
        function test_laneSideLongTag_data() {
            return [
                { tag: "tag alone", premade: null },
                { tag: "tag and premade chip", premade: {group: 2, label: "Előre összeállt csapat 2"} },
            ]
        }
        function test_laneSideLongTag(data) {
            const record = {champion: {id: 64, name: "Lee Sin", icon: ""}, level: 6, line: "Ally2 · Platina IV", tint: "",
                            mine: false, opponent: false, kda: "3 / 1 / 7", cs: "K / D / A · 34 CS", items: [],
                            spoken: "Lee Sin", premade: data.premade,
                            tag: {text: "Győzelmi sorozat", spoken: "győzelmi sorozaton van"}}
            const side = createTemporaryObject(laneSide, scene, {side: record})
            const name = findChild(side, "laneName")
            const line = findChild(side, "laneLine")
            const text = findChild(side, "laneTagText")
            const chip = findChild(side, "laneTag")
            const header = findChild(side, "laneHeader")
            const chips = findChild(side, "laneChips")
            verify(name && line && text && chip && header && chips)
            for (const width of [200, 420, 200]) {
                side.width = width
                waitForRendering(side)
                const narrow = width < 420
                compare(text.truncated, narrow, "tag cut at " + width)
                compare(name.truncated, narrow, "name cut at " + width)
                compare(findChild(side, "laneLineText").truncated, narrow, "line cut at " + width)
                verify(name.width >= Math.ceil(leeLeast.advanceWidth) - 1, "name at " + width + ": " + name.width)
                verify(line.width > 0, "line at " + width)
                // The chips end within the header, the tag's text within its chip.
                verify(chips.x + chips.width <= header.width + 0.5, "chips at " + width)
                verify(text.width <= chip.width - 16 + 0.5)
                if (!narrow) compare(chip.width, chip.implicitWidth)
                let help = null
                for (let i = 0; i < chip.children.length; ++i)
                    if (chip.children[i].hasOwnProperty("shown")) help = chip.children[i]
                verify(help)
                compare(help.text, "Győzelmi sorozat")
            }
        }

        // The jungler line after the line shows where its first letters fit, else it waits in
        // the line's help, with no separator before an empty cut; it comes back as the side grows.
        function test_laneSideJunglerLine() {
            const record = {champion: {id: 876, name: "Lillia", icon: ""}, level: 6, line: "Foe2 · Platina II", tint: "",
                            mine: false, opponent: false, kda: "3 / 3 / 2", cs: "K / D / A · 41 CS", items: [],
                            spoken: "Lillia", premade: {group: 1, label: "Előre összeállt csapat 1"},
                            tag: {text: "OTP", spoken: "egyetlen hősre épít"},
                            jungler: "80 meccs · Szörny az ellenfél dzsungelében"}
            const side = createTemporaryObject(laneSide, scene, {side: record, mirrored: true})
            const line = findChild(side, "laneLineText")
            const separator = findChild(side, "laneLineSeparator")
            const jungler = findChild(side, "laneJungler")
            verify(line && separator && jungler)
            for (const step of [{width: 200, shown: false}, {width: 600, shown: true}, {width: 200, shown: false}]) {
                side.width = step.width
                waitForRendering(side)
                compare(jungler.visible, step.shown, "jungler line at " + step.width)
                compare(separator.visible, step.shown, "separator at " + step.width)
                verify(line.width > 0)
                if (step.shown) verify(jungler.width > 0)
            }
            compare(side.lineWhole, "Foe2 · Platina II · 80 meccs · Szörny az ellenfél dzsungelében")
        }

        function test_skillStartLine_data() {
            return [
                { tag: "done, now, planned", cells: [{key: "Q", state: "done"}, {key: "W", state: "now"}, {key: "E", state: "plan"}],
                  spoken: "Start: Q › W › E. Level up: W", separators: 2, caps: 1 },
                { tag: "no step to level now", cells: [{key: "Q", state: "plan"}, {key: "W", state: "plan"}, {key: "E", state: "later"}, {key: "Q#2", state: "later"}],
                  spoken: "Start: Q › W › E › Q", separators: 3, caps: 0 },
                { tag: "two now: the first is named", cells: [{key: "E", state: "now"}, {key: "Q", state: "now"}],
                  spoken: "Start: E › Q. Level up: E", separators: 1, caps: 2 },
                { tag: "one key", cells: [{key: "R", state: "plan"}], spoken: "Start: R", separators: 0, caps: 0 },
                { tag: "no keys", cells: [], spoken: "Start: ", separators: 0, caps: 0 },
            ]
        }
        function test_skillStartLine(data) {
            const line = createTemporaryObject(startLine, scene, { cells: data.cells })
            verify(line)
            compare(line.Accessible.name, data.spoken)
            let separators = 0, caps = []
            const walk = item => {
                if (item.objectName === "skillStartSeparator" && item.visible) ++separators
                if (item.objectName === "skillStartNow" && item.visible) caps.push(item)
                for (let i = 0; i < item.children.length; ++i) walk(item.children[i])
            }
            walk(line)
            compare(separators, data.separators)
            compare(caps.length, data.caps)
            // The cap keeps its square of 1.25 × size whatever the letter; the planned keys
            // stand on the label's baseline.
            for (const cap of caps) {
                compare(cap.width, 25)
                compare(cap.height, 25)
            }
            const label = findChild(line, "skillStartLabel")
            const labelBase = label.mapToItem(line, 0, label.baselineOffset).y
            for (let i = 0; i < line.children.length; ++i) {
                const step = line.children[i]
                if (step.objectName !== "skillStartStep") continue
                fuzzyCompare(step.mapToItem(line, 0, step.baselineOffset).y, labelBase, 0.5)
            }
        }
        function test_pressedRowDisabled() {
            const row = createTemporaryObject(pressedRow, scene, {active: false, reduced: false})
            compare(row.opacity, 0.5)
            mousePress(row)
            tryCompare(row, "scale", 0.98)
            mouseRelease(row)
            tryCompare(row, "scale", 1)
            row.reduced = true
            mousePress(row)
            wait(50)
            compare(row.scale, 1)
            mouseRelease(row)
        }

        function test_primaryButtonTakesTheWidth() {
            const holder = createTemporaryObject(primary, scene)
            const button = findChild(holder, "button")
            compare(button.width, 120)
            verify(button.height >= 36)
        }
    }

    // A pop-up and a menu over a row that reacts to clicks of both buttons.
    Component {
        id: overRow
        Item {
            id: holder
            width: 600
            height: 400
            property int row: 0
            property int rowRight: 0
            property int tapped: 0
            property int tappedRight: 0
            property int pressed: 0
            property int triggered: 0
            readonly property alias popover: popover
            readonly property alias menu: menu
            readonly property alias tapEntry: tapEntry
            readonly property alias buttonEntry: buttonEntry
            readonly property alias longEntry: longEntry
            Rectangle {
                anchors.fill: parent
                TapHandler { onTapped: holder.row++ }
                TapHandler { acceptedButtons: Qt.RightButton; onTapped: holder.rowRight++ }
            }
            Popover {
                id: popover
                x: 40
                y: 40
                padding: 8
                contentItem: Column {
                    Rectangle {
                        id: tapEntry
                        width: 200
                        height: 30
                        TapHandler { onTapped: holder.tapped++ }
                        TapHandler { acceptedButtons: Qt.RightButton; onTapped: holder.tappedRight++ }
                    }
                    SecondaryButton { id: buttonEntry; text: "Later"; onClicked: holder.pressed++ }
                }
            }
            PopoverMenu {
                id: menu
                MenuItem { id: longEntry; text: "Pick order swap: you'd be pick 9, they'd be pick 6"; onTriggered: holder.triggered++ }
                MenuItem { text: "Up" }
            }
        }
    }

    TestCase {
        name: "Popovers"
        when: windowShown

        function test_aClickInsideReachesOnlyTheEntry_data() {
            return [
                {tag: "an entry's tap", at: "tapEntry", dx: 0, button: Qt.LeftButton, entry: "tapped"},
                {tag: "an entry's right click", at: "tapEntry", dx: 0, button: Qt.RightButton, entry: "tappedRight"},
                {tag: "a button", at: "buttonEntry", dx: 0, button: Qt.LeftButton, entry: "pressed"},
                {tag: "the padding beside an entry", at: "tapEntry", dx: 104, button: Qt.LeftButton, entry: ""},
            ]
        }
        function test_aClickInsideReachesOnlyTheEntry(data) {
            const holder = createTemporaryObject(overRow, scene)
            holder.popover.open()
            tryCompare(holder.popover, "opened", true)
            const target = holder[data.at]
            mouseClick(target, target.width / 2 + data.dx, target.height / 2, data.button)
            compare(holder.row + holder.rowRight, 0, "nothing beneath reacts")
            for (const count of ["tapped", "tappedRight", "pressed"])
                compare(holder[count], count === data.entry ? 1 : 0, count)
            // Outside it, a click closes it and goes on as usual.
            mouseClick(holder, 500, 350)
            tryCompare(holder.popover, "opened", false)
            compare(holder.row, 1)
        }

        function test_aMenuIsAsWideAsItsWidestEntry() {
            const holder = createTemporaryObject(overRow, scene)
            holder.menu.popup(10, 10)
            tryCompare(holder.menu, "opened", true)
            const entry = holder.longEntry
            verify(entry.implicitWidth > 200)
            compare(entry.width, entry.implicitWidth, "the entry keeps its whole text")
            mouseClick(entry)
            compare(holder.triggered, 1)
            compare(holder.row, 0, "nothing beneath reacts")
            // Wider than the window: held inside it.
            entry.text = entry.text.repeat(6)
            holder.menu.popup(10, 10)
            tryCompare(holder.menu, "opened", true)
            compare(holder.menu.width, holder.Window.window.width - 2 * holder.menu.margins)
            verify(holder.menu.x >= 0)
        }

        function test_aPopoverKeepsInsideTheWindow() {
            const holder = createTemporaryObject(overRow, scene)
            holder.popover.preferredWidth = 4000
            holder.popover.open()
            tryCompare(holder.popover, "opened", true)
            compare(holder.popover.width, holder.Window.window.width - 2 * holder.popover.margins)
            holder.popover.preferredWidth = 300
            compare(holder.popover.width, 300)
        }
    }

    Component {
        id: loaderHolder
        Item {
            id: holder
            property alias loader: slot
            property int made: 0
            width: 300
            height: 200
            BoundLoader {
                id: slot
                width: 120
                height: 40
                active: false
                sourceComponent: Rectangle {
                    implicitWidth: 50
                    implicitHeight: 20
                    Component.onCompleted: holder.made++
                }
            }
        }
    }

    TestCase {
        name: "BoundLoader"
        when: windowShown

        // Nothing is made while inactive; once active, one item sized to the loader whose implicit
        // size the loader takes; off again, the item goes.
        function test_makesItsItemOnlyWhileActive() {
            const holder = createTemporaryObject(loaderHolder, scene)
            const loader = holder.loader
            compare(loader.item, null)
            compare(loader.children.length, 0)
            compare(holder.made, 0)
            compare(loader.implicitWidth, 0)
            loader.active = true
            verify(loader.item !== null)
            compare(holder.made, 1)
            compare(loader.item.width, 120)
            compare(loader.item.height, 40)
            compare(loader.implicitWidth, 50)
            compare(loader.implicitHeight, 20)
            loader.width = 200
            verify(waitForItemPolished(loader), "the loader is polished")
            compare(loader.item.width, 200, "the item follows the loader's size")
            loader.item.implicitWidth = 70
            compare(loader.implicitWidth, 70, "and the loader its implicit size")
            loader.active = false
            compare(loader.item, null)
            compare(loader.implicitWidth, 0)
            loader.active = true
            compare(holder.made, 2, "made anew")
        }

        // With fitsItem the item keeps its own size and the loader takes it.
        function test_fitsItsItem() {
            const holder = createTemporaryObject(loaderHolder, scene)
            const loader = holder.loader
            loader.fitsItem = true
            loader.active = true
            loader.item.width = 90
            loader.item.height = 30
            compare(loader.width, 90)
            compare(loader.height, 30)
        }
    }

    TestCase {
        name: "PanelArt"
        when: windowShown

        // A splash that fails to load draws nothing: no dim header, no crop and no line under it.
        function test_aFailedSplashLeavesTheSurfaceAlone() {
            const art = createTemporaryObject(panelArt, scene, {url: "https://art.test/missing.jpg"})
            const layer = [findChild(art, "artLayer0"), findChild(art, "artLayer1")].find(l => String(l.url) === String(art.url))
            verify(layer, "a layer takes the splash")
            const picture = findChild(layer, "topArtPicture")
            tryCompare(picture, "status", RoundedPicture.Error)
            verify(findChild(layer, "topArtLine").visible, "the crop would have its line")
            compare(art.painted, false)
            compare(layer.opacity, 0)
            const image = grabImage(art)
            for (const y of [20, 83, 200])
                verify(Qt.colorEqual(image.pixel(400, y), Theme.surface), "row " + y)
        }
    }
}
