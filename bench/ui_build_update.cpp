// One host update of a full build part (the build card, header, rune trees with their edit
// menus, apply block, choices, matchups, core items with parts, 4th and 5th items, most built,
// combos and tips): convert and apply it, and the same with the main window over the host on
// the build step, rendered offscreen each time.
#include "ui_host_runs.h"

#include "view/view_state.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tovlin::ui {
namespace {

// Fills a build page with fixed texts and hands it, together with change, to the host_runs
// helpers, once without a window and once with one. The small builders make the repeated values,
// and a name given to item also becomes its icon's file name, so different names ask for different
// images. fullBuild completes each part as a local, moves it into the page, and moves the page
// into the state last. change edits that state in place and relies on the runes, the apply block
// and three secondary rows being there.
view::Item item(const std::string& name) {
    view::Item i;
    i.name = name;
    i.text = "A text of " + name;
    i.icon = "https://ddragon.test/cdn/14.1.1/img/item/" + name + ".png";
    return i;
}

// Only a rune created as chosen gets a source. change later flips `on` by itself, so afterwards a
// rune can be on without a source, or off with one.
view::Runes::Rune rune(std::int64_t id, bool on) {
    view::Runes::Rune r;
    r.name = "Rune " + std::to_string(id);
    r.text = "What rune " + std::to_string(id) + " does.";
    r.icon = "https://ddragon.test/cdn/img/perk/" + std::to_string(id) + ".png";
    r.on = on;
    r.id = id;
    if (on) r.source = view::Source{"rune page: 52.3% · 4,120 games (OP.GG)", "52.3%", "positive"};
    return r;
}

// Ids are `first + 10 * row + column`, which keeps them unique within a tree of three columns.
// Rows before `chosenFrom` have no chosen rune; the others choose column `row % 3`. For the
// secondary tree (8200, 3 rows, from 1) row 0 has none, row 1 turns on 8211 and row 2 turns on
// 8222.
view::Runes::Tree tree(const std::string& name, std::int64_t first, int rows, int chosenFrom) {
    view::Runes::Tree t;
    t.name = name;
    for (int r = 0; r < rows; ++r) {
        std::vector<view::Runes::Rune> row;
        for (int c = 0; c < 3; ++c) row.push_back(rune(first + 10 * r + c, r >= chosenFrom && c == r % 3));
        t.rows.push_back(std::move(row));
    }
    return t;
}

view::Matchups matchups(const std::string& title, std::int64_t first) {
    view::Matchups m;
    m.title = title;
    for (int i = 0; i < 3; ++i)
        m.rows.push_back({{first + i, "Champion " + std::to_string(first + i), std::nullopt}, "48.2%", "negative", "2,311"});
    return m;
}

view::ViewState fullBuild() {
    view::ViewState state;
    state.shell = host_runs::liveShell("ChampSelect", "build");
    view::BuildPage page;
    view::Build build;
    build.champion = "Ahri";
    build.caption = {"Mid", "locked in"};
    build.keystone = item("keystone");
    build.primaryStyle = "Domination";
    build.secondaryStyle = "Sorcery";
    for (int i = 0; i < 3; ++i) build.primaryRunes.push_back(item("rune" + std::to_string(i)));
    for (int i = 0; i < 2; ++i) build.secondaryRunes.push_back(item("second" + std::to_string(i)));
    for (int i = 0; i < 3; ++i) build.shards.push_back(item("shard" + std::to_string(i)));
    build.spells = {item("flash"), item("ignite")};
    build.starter = {item("ring"), item("potion")};
    for (int i = 0; i < 3; ++i) build.core.push_back(item("core" + std::to_string(i)));
    build.boots = item("boots");
    build.skillStart = {"Q", "W", "E"};
    build.skillMax = {"Q", "W", "E"};
    // R falls on every sixth level (6, 12 and 18), and the levels between alternate by parity, so
    // the first six read Q, W, Q, W, Q, R.
    for (int i = 0; i < 18; ++i) build.levels.push_back(i % 6 == 5 ? "R" : i % 2 ? "W" : "Q");
    page.build = std::move(build);

    view::Header header;
    header.position = "Mid";
    header.source = "patch 25.24";
    header.tier = 1;
    header.tierText = "Tier 1";
    header.rest = "Rank: #6 / 50 · locked in";
    header.stats = {{"52.3%", "Win rate", "positive", 0.59}, {"8%", "Pick rate", std::nullopt, 0.4}, {"84,100", "Games", std::nullopt, std::nullopt}};
    header.record = "Your record · Ahri: 3 games";
    page.header = std::move(header);

    view::Runes runes;
    runes.primary = tree("Domination", 8100, 4, 0);
    runes.secondary = tree("Sorcery", 8200, 3, 1);
    runes.shardsTitle = "Stat shards";
    // Each row takes three ids in sequence and turns on its first: 5001, 5004 and 5007 are on, and
    // the last id is 5009.
    for (int r = 0; r < 3; ++r) runes.shards.push_back({rune(5001 + 3 * r, true), rune(5002 + 3 * r, false), rune(5003 + 3 * r, false)});
    view::Runes::Edit edit;
    for (int i = 0; i < 5; ++i) edit.primaryTrees.push_back({std::to_string(8000 + 100 * i), "Tree " + std::to_string(i)});
    // This is a copy, so the primary list has to be complete before this line. Its keys run from
    // 8000 to 8400 and so include 8100 and 8200, the first ids of the two trees above.
    edit.secondaryTrees = edit.primaryTrees;
    edit.help = "Click a rune to swap it in; Apply writes the edited page.";
    edit.treeHelp = "Choose another tree";
    runes.edit = std::move(edit);
    page.runes = std::move(runes);

    view::Apply apply;
    apply.checks = {{"optRunes", "Rune page", true, true}, {"optSpells", "Summoner spells", true, true}, {"optItems", "Item set", true, true}};
    apply.state = "idle";
    apply.button = "Apply";
    apply.primary = true;
    apply.enabled = true;
    page.apply = std::move(apply);

    // The loop variable is a std::string on purpose: with the literals' own type, `key + " build"`
    // would not compile and `key == "meta"` would compare addresses instead of text.
    for (const std::string key : {"meta", "pro", "otp"})
        page.choices.push_back({key, key + " build", "84,100 games", "52.2%", "positive", key == "meta", false, "help", "pick", std::nullopt, std::nullopt});
    page.choicesTitle = "Builds";
    page.hard = matchups("Hard matchups", 200);
    page.easy = matchups("Easy matchups", 300);
    for (const std::string key : {"runes", "spells", "starter", "core", "boots"}) page.numbers[key] = {"52.6%", "positive", "· 14% pick rate"};
    for (int i = 0; i < 3; ++i) {
        view::Core core;
        core.item = item("core" + std::to_string(i));
        core.price = "3,200";
        // Core item i takes parts i and i + 3, so the three items share none: 0 and 3, 1 and 4, 2
        // and 5.
        core.parts = {{item("part" + std::to_string(i)), "1,200"}, {item("part" + std::to_string(i + 3)), "1,100"}};
        page.core.push_back(std::move(core));
    }
    for (const std::string title : {"4th item", "5th item"}) {
        view::Options options;
        options.title = title;
        for (int i = 0; i < 3; ++i) options.rows.push_back({item(title + std::to_string(i)), "58.9%", "positive", "14,110"});
        page.options.push_back(std::move(options));
    }
    view::MostBuilt most;
    most.title = "Most built items";
    for (int i = 0; i < 6; ++i) most.rows.push_back({item("most" + std::to_string(i)), "31%"});
    most.help = "Built in this share of games.";
    page.mostBuilt = std::move(most);
    page.combos = view::Fold{"Combos", std::nullopt, {"E + Q", "E + Flash", "Q + R"}, std::nullopt};
    page.tips = view::Fold{"Tips", "Ahri (3)", {"First tip.", "Second tip.", "Third tip."}, std::nullopt};
    state.build = std::move(page);
    return state;
}

// Each round the shown rune page changes a pick and the apply state moves on, as a click would.
void change(view::ViewState& state, int round) {
    auto& rows = state.build->runes->secondary.rows;
    // The whole row is inverted, not moved to another single pick: row 1 goes from off, on, off to
    // on, off, on. A row comes up every third round, so its second visit restores it and the page
    // repeats after six rounds.
    for (auto& cell : rows[static_cast<std::size_t>(round % 3)]) cell.on = !cell.on;
    state.build->apply->state = round % 2 ? "applying" : "idle";
}

// The state is built as an argument, before the helper is entered, so its cost stays out of
// whatever the helper times, and each call starts from an unchanged page.
void BM_BuildHostUpdate(benchmark::State& bench) { host_runs::runHostUpdate(bench, fullBuild(), change); }
BENCHMARK(BM_BuildHostUpdate)->Unit(benchmark::kMillisecond);

void BM_BuildHostUpdateWithWindow(benchmark::State& bench) {
    host_runs::runHostUpdateWithWindow(bench, fullBuild(), change, QSize(1920, 900));
}
BENCHMARK(BM_BuildHostUpdateWithWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovlin::ui
