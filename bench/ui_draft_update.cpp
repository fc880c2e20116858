// One host update of a full draft part (ten seats with captions, tags and verdicts, both
// scalings, the ban and pick sections with eight rows, counters, pool, meta, build, swaps and
// matchup), alone and with the main window on the draft step rendered offscreen; and the frame
// time of that window while the countdown runs (its 99th percentile as the `p99_ms` counter),
// all on the software renderer.
#include "ui_host_runs.h"

#include "model/champ_select_seam.h"
#include "view/view_state.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace tovlin::ui {
namespace {

// Measures two things on the same filled draft: a host update, with change editing the state
// between rounds through the host_runs helpers, and a single frame while the countdown runs, in a
// loop of its own. The builders derive ids, names and image addresses from a few integers, and
// fullDraft joins their results. BM_DraftCountdownFrame does not use change. It sets a deadline in
// both the model and the view state, applies the state once, loads the window and draws some
// untimed frames, and from then on only the rig's clock moves.
std::string icon(std::int64_t id) { return "https://ddragon.test/cdn/14.1.1/img/champion/" + std::to_string(id) + ".png"; }

// The tier follows from the place and wraps at five, so place 4 gives tier 4 and place 5 gives
// tier 0. The lists in fullDraft use separate id ranges (10 to 17, 30 to 34, 40 to 44, 50 to 57),
// so no champion row appears in two of them.
view::Row row(std::int64_t id, int place) {
    view::Row r;
    r.id = id;
    r.name = "Champion " + std::to_string(id);
    r.icon = icon(id);
    r.caption = "Mid · counters the lane";
    r.tier = place % 5;
    r.place = place;
    r.rate = "52.4%";
    r.tone = "positive";
    r.pick = "8% pick rate";
    r.help = "Select Champion " + std::to_string(id) + "\nOn your own turn, one click selects and a second click locks in.";
    return r;
}

// The cell number decides nearly everything: cell 3 is champion 103 and pick 4, and even cells are
// locked. Cell 2 is the user's own seat and cell 7 the lane opponent, each only when `ours` fits.
view::Slot seat(std::int64_t cell, bool ours) {
    view::Slot s;
    s.cell = cell;
    s.champion = 100 + cell;
    s.name = "Champion " + std::to_string(s.champion);
    s.icon = icon(s.champion);
    s.mine = ours && cell == 2;
    s.opponent = !ours && cell == 7;
    s.locked = cell % 2 == 0;
    s.captions = {{"Mid", view::Tint::haze, {}, {}}, {"Top 60% · Mid 30%", view::Tint::haze, {}, {}}};
    s.splash = {"https://ddragon.test/cdn/img/champion/splash/" + std::to_string(s.champion) + "_0.jpg"};
    s.place = cell + 1;
    s.placeText = "pick " + std::to_string(cell + 1);
    // Only the four teammates get a player line, tags, a verdict and a swap offer; the user's own
    // seat and the enemy seats keep these empty.
    if (ours && !s.mine) {
        s.player = "Gold II · 54% in 120 games";
        s.tags = {{"OTP", true, "One-trick"}, {"Streak", false, "Losing streak"}};
        s.verdict = view::Verdict{{200 + cell, "Champion", icon(200 + cell)}, "\u25b2 53.1%", "positive", std::nullopt, "Against them"};
        s.offers = {{"position-swaps", cell, "Swap positions"}};
    }
    return s;
}

view::Team team(bool ours) {
    view::Team t;
    t.title = ours ? "Your team" : "Enemy team";
    for (int i = 0; i < 5; ++i) t.bans.push_back({300 + i + (ours ? 0 : 10), "Banned", icon(300 + i)});
    // Our team takes cells 0 to 4 and theirs 5 to 9, so cells and the pick places made from them
    // are unique across the draft.
    for (int i = 0; i < 5; ++i) t.slots.push_back(seat(ours ? i : 5 + i, ours));
    t.facts = {{"Frontline: Champion 101", view::Tint::signal, {}, {}}, {"No engage", view::Tint::alert, {}, {}}};
    view::Scaling scaling;
    scaling.title = "Scaling";
    scaling.phases = {{"early", -1}, {"mid", 0}, {"late", 2}};
    scaling.help = "From the champions' win rates by game length.";
    t.scaling = scaling;
    t.damage = view::Team::Damage{"Mixed damage", std::nullopt, "magic: 2 · physical: 2 · mixed: 1", 2, 1, 2, "From the client's champion data."};
    t.signals = true;
    if (ours) t.scout = view::Scout{"Lobby scout", "Team average: Gold II", "Ally 1, Ally 2", "Gold II"};
    return t;
}

view::Item item(const std::string& name) {
    view::Item i;
    i.name = name;
    i.text = "A text of " + name;
    i.icon = "https://ddragon.test/cdn/14.1.1/img/item/" + name + ".png";
    return i;
}

view::ViewState fullDraft() {
    view::ViewState state;
    state.shell = host_runs::liveShell("ChampSelect", "draft");
    view::Draft d;
    d.title = "You're picking · Mid";
    d.side = "Blue side · your team picks first";
    d.picksLeft = "Still to pick: 2 on your team, 3 on theirs.";
    d.pickTurn = true;
    d.ours = team(true);
    d.theirs = team(false);
    // Reads the scalings out of both teams, so it has to come after them. Ours is dereferenced and
    // must hold a value; theirs is passed on as it is.
    d.scaling = view::ScalingCard{*d.ours.scaling, d.theirs.scaling, std::nullopt};
    d.pick.title = "Your pick · Mid";
    d.pick.status = {"Selected in the client: Champion 10. One click locks it in.", view::Tint::lumen, {}, {}};
    d.pick.clickable = true;
    // This is the id of the first pick row, and the status text and the build card below name the
    // same champion.
    d.pick.selected = 10;
    for (int i = 0; i < 8; ++i) d.pick.rows.push_back(row(10 + i, i + 1));
    view::Editor search;
    search.placeholder = "Search champions…";
    search.label = "Search";
    d.pick.search = search;
    view::List counters;
    counters.title = "Counters to Champion 207";
    for (int i = 0; i < 5; ++i) counters.rows.push_back(row(30 + i, i + 1));
    d.counters = counters;
    view::List mine;
    mine.title = "Your pool · Mid";
    for (int i = 0; i < 5; ++i) mine.rows.push_back(row(40 + i, i + 1));
    d.mine = mine;
    d.meta.title = "Strong right now";
    d.meta.lane = "mid";
    for (int i = 0; i < 8; ++i) d.meta.rows.push_back(row(50 + i, i + 1));
    view::Build build;
    build.champion = "Champion 10";
    build.caption = {"Mid", "no. 1 on your list"};
    build.keystone = item("keystone");
    for (int i = 0; i < 3; ++i) build.primaryRunes.push_back(item("rune" + std::to_string(i)));
    for (int i = 0; i < 2; ++i) build.secondaryRunes.push_back(item("second" + std::to_string(i)));
    build.spells = {item("flash"), item("ignite")};
    for (int i = 0; i < 3; ++i) build.core.push_back(item("core" + std::to_string(i)));
    build.skillStart = {"Q", "W", "E"};
    build.skillMax = {"Q", "E", "W"};
    // Written out to agree with the order above: Q reaches its fifth point at level 9, E at 13 and
    // W at 18, with R at 6, 11 and 16.
    for (const char* level : {"Q", "W", "E", "Q", "Q", "R", "Q", "E", "Q", "E", "R", "E", "E", "W", "W", "R", "W", "W"})
        build.levels.push_back(level);
    d.build = build;
    view::Swaps swaps;
    // Cell 3 is the seat that holds Champion 103, the one named in the text.
    swaps.rows = {{"position-swaps", 3, true, "Champion 103 · ADC asks: Lane swap", std::nullopt}};
    swaps.menu = "Swap";
    swaps.accept = "Accept";
    swaps.decline = "Decline";
    d.swaps = swaps;
    view::Matchup matchup;
    matchup.title = "Your lane";
    matchup.opponent = view::Champ{207, "Champion 207", icon(207)};
    matchup.against = "Win rate against them: 51.2%";
    matchup.tone = "neutral";
    matchup.tips = {"Respect the level 2 all-in.", "Ward the river bush at 2:30."};
    matchup.tipsTitle = "Against them";
    d.matchup = matchup;
    state.draft = std::move(d);
    return state;
}

// Each round one seat changes its hover, the pick rows their order, and one caption its text,
// as the client's updates do.
void change(view::ViewState& state, int round) {
    view::Draft& d = *state.draft;
    // Each seat comes up every fifth round, so its lock is back to the start after ten.
    d.ours.slots[round % 5].locked = !d.ours.slots[round % 5].locked;
    // Moves the first row to the end, so ids 10 to 17 become 11 to 17 and then 10. Rows keep their
    // own place number, and the first order returns after eight rounds. The list must not be
    // empty, since `begin() + 1` would then pass its end.
    std::rotate(d.pick.rows.begin(), d.pick.rows.begin() + 1, d.pick.rows.end());
    // Index 1 is the second of the two captions that seat gives every slot.
    d.theirs.slots[round % 5].captions[1].text = "Top " + std::to_string(round % 100) + "%";
}

void BM_DraftHostUpdate(benchmark::State& bench) { host_runs::runHostUpdate(bench, fullDraft(), change); }
// Runs the benchmark five times and reports only the aggregates, such as mean, median and
// deviation, not the single runs.
BENCHMARK(BM_DraftHostUpdate)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DraftHostUpdateWithWindow(benchmark::State& bench) {
    host_runs::runHostUpdateWithWindow(bench, fullDraft(), change, QSize(1964, 1000));
}
BENCHMARK(BM_DraftHostUpdateWithWindow)->Unit(benchmark::kMillisecond);

// The window on the draft step with the countdown running: each round the model's clock moves
// a whole second, so every frame redraws the ring and its number, then renders.
void BM_DraftCountdownFrame(benchmark::State& bench) {
    host_runs::application();
    view::ViewState state = fullDraft();
    model::test::ModelRig rig{model::test::ModelRigOptions{.withStore = false, .withClient = false}};
    model::Match& match = model::test::editMatch(rig.model());
    client::ChampSelectSnapshot session;
    client::ChampSelectSnapshot::Clock phase;
    phase.phase = QStringLiteral("BAN_PICK");
    phase.totalTimeInPhase = 3'600'000;
    session.timer = phase;
    match.session.set(session);
    // The deadline lies 3600 ahead while the loop takes 600 steps of one second, so the countdown
    // is still running at the last frame.
    match.deadline.set(Date{rig.now().sinceReference + 3600});
    // The same moment for the view state, cut to a whole number. It must be set before the state
    // is applied, as no later apply follows.
    state.shell.deadline = static_cast<std::int64_t>(rig.now().sinceReference + 3600);
    SnapshotHost host;
    host.apply(state);
    // Declared before the window, as the host is, so both are destroyed after the window that was
    // loaded with them.
    const std::unique_ptr<NativePieces> pieces = host_runs::silentPieces(rig);
    LoadedWindow loaded = loadMainWindow(host, *pieces);
    if (!loaded.window) {
        bench.SkipWithError("the main window did not load");
        return;
    }
    loaded.window->resize(1964, 1000);
    loaded.window->show();
    // Frames drawn before the timed loop keep first-time work, such as building the scene, out of
    // the samples.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        (void)loaded.window->grabWindow();
    }
    std::vector<double> frames;
    // Each frame is timed by hand because the library reports time averaged over iterations, and a
    // percentile needs the single values.
    QElapsedTimer timer;
    for (auto _ : bench) {
        timer.start();
        rig.advance(std::chrono::seconds(1));
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(loaded.window->grabWindow());
        // Nanoseconds to milliseconds. The clock is read before the value is stored, so growing
        // the vector does not count in the sample.
        frames.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    // With no samples, `frames.size() - 1` would wrap to a huge index and the median would read
    // past the end.
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    // With 600 sorted samples this is index 594, which leaves five frames at or above it; the
    // median below takes index 300, the upper of the two middle ones.
    bench.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    bench.counters["median_ms"] = frames[frames.size() / 2];
}
// A fixed count gives the percentile the same number of samples on every run, where the library
// would otherwise choose the count by time.
BENCHMARK(BM_DraftCountdownFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace tovlin::ui
