// Encoding a champion-select snapshot: both teams, the build with its rune page, and the pick
// card's search over the whole champion list (the 170 champions of the shared Data Dragon file).
#include "view/snapshot_encoding.h"

#include "support/fixtures.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <string>
#include <vector>

namespace tovlin::view {
namespace {


// The icon and splash addresses below are this prefix plus a relative path, so it must keep its
// closing slash. The benchmarks just encode the addresses as text; their length counts toward the
// snapshot's size.
const std::string kCdn = "https://ddragon.leagueoflegends.com/cdn/15.12.1/img/";

// The alias is the champion's key in the data file and forms the picture paths; the name is the
// text shown.
struct ChampionName {
    std::int64_t id;
    std::string alias;
    std::string name;
};

// Reads the champions in the order the parsed object yields them. A file that can't be opened or
// parsed gives an empty list, which championSelect catches by its size check.
std::vector<ChampionName> championNames() {
    QFile f(test::sharedDataPath(QStringLiteral("ddragon-15.12.1-pt_BR/champion.json")));
    std::vector<ChampionName> out;
    if (!f.open(QIODevice::ReadOnly)) return out;
    const auto bytes = f.readAll();
    const auto doc = json::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!doc) return out;
    // Data Dragon stores the numeric id as a string under "key", so "103" has to be converted to
    // 103, while the object's own key serves as the alias.
    for (const auto& [alias, c] : (*doc)["data"].items())
        out.push_back({std::stoll(c["key"].get<std::string>()), alias, c["name"].get<std::string>()});
    return out;
}

Champ champ(const ChampionName& c) { return Champ{c.id, c.name, kCdn + "champion/" + c.alias + ".png"}; }

// The id goes just into the icon address. A priced item also gets a detail, so the encoded build
// has items both with and without that text.
Item item(const std::string& name, int id, bool priced) {
    Item i{name, "Grants ability power and a passive that deals bonus magic damage on hit.",
           kCdn + "item/" + std::to_string(id) + ".png", {}, {}};
    if (priced) i.detail = "3,000 gold";
    return i;
}

// Place drives the variety: tier runs through 0 to 4, and every seventh place is dimmed. Place 14,
// for example, gives tier 4 and dim.
Row row(const ChampionName& c, int place) {
    Row r;
    r.id = c.id;
    r.name = c.name;
    r.icon = kCdn + "champion/" + c.alias + ".png";
    r.detail = "51.3%";
    r.tier = place % 5;
    r.place = place;
    r.dim = place % 7 == 0;
    r.rate = "51.3%";
    r.tone = "neutral";
    r.pick = "4.2% pick rate";
    r.toneHelp = "12,345 games";
    return r;
}

// Fills nearly the whole seat so that the encoder meets nested records, lists and optional parts.
// The cell counts from 0 and the place from 1: cell 2 is marked as mine, is locked because it is
// even, and reads "pick 3".
Slot seat(const ChampionName& c, const ChampionName& foe, int cell) {
    Slot s;
    s.cell = cell;
    s.champion = c.id;
    s.name = c.name;
    s.icon = kCdn + "champion/" + c.alias + ".png";
    s.mine = cell == 2;
    s.locked = cell % 2 == 0;
    s.captions = {Line{"locked in", Tint::quiet, {}, {}}, Line{"Mid 72%", Tint::mist, {}, {}}};
    s.verdict = Verdict{champ(foe), "▲ 52.3%", "positive", {}, c.name + "'s win rate against " + foe.name +
                                                                  " in this lane: 52.3% · 4,512 games (OP.GG)."};
    s.splash = {kCdn + "splash/" + c.alias + "_0.jpg", kCdn + "splash/" + c.alias + "_1.jpg"};
    s.player = "Summoner" + std::to_string(cell) + "#EUW";
    s.place = cell + 1;
    s.placeText = "pick " + std::to_string(cell + 1);
    s.offers = {Offer{"position-swaps", cell, "Lane swap: you'd play Top, they'd play Mid"}};
    s.tags = {Tag{"Win streak", true, "on a win streak"}, Tag{"OTP", false, "plays one champion"}};
    s.premade = Premade{1, "Premade group 1"};
    return s;
}

// Takes five seats from `from`, their opponents from the next five and the bans from 20 further
// on. With from at 40, the seats are 40 to 44, the opponents 45 to 49 and the bans 60 to 64. Just
// the opponent index wraps, so the list must reach at least from + 24.
Team team(const std::vector<ChampionName>& all, std::size_t from, const char* title) {
    Team t;
    t.title = title;
    for (std::size_t i = 0; i < 5; ++i) {
        t.bans.push_back(champ(all[from + 20 + i]));
        t.slots.push_back(seat(all[from + i], all[(from + 5 + i) % all.size()], static_cast<int>(i)));
    }
    t.facts = {Line{"Frontline: Ornn, Sejuani", Tint::mist, {}, {}}, Line{"Engage", Tint::signal, {}, {}}};
    t.scaling = Scaling{"Scaling", {{"Early", 1}, {"Mid", 0}, {"Late", 2}}, {}, "From the champions' win rates.", {}};
    // The counts 2, 0 and 3 have to agree with the text before them, which is written by hand and
    // not derived from them.
    t.damage = Team::Damage{"Mixed damage", {}, "magic: 2 · physical: 3", 2, 0, 3, "From the client's champion data."};
    t.signals = true;
    return t;
}

// `on` fills two fields of the record, so a rune that is on differs from its neighbours in both.
Runes::Rune rune(const std::string& name, std::int64_t id, bool on) {
    return Runes::Rune{name, "Hitting a champion with 3 separate attacks or abilities deals bonus damage.",
                       kCdn + "perk-images/Styles/" + name + ".png", on, id, false, on, {}, {}};
}

// Builds the draft from fixed slices of the champion list, the highest fixed index being 124 in
// the counters. Any slice moved further up has to stay below the minimum size that championSelect
// checks.
Draft draft(const std::vector<ChampionName>& all) {
    Draft d;
    d.title = "You're picking · Mid";
    d.picksLeft = "Still to pick: 2 on your team, 3 on theirs.";
    d.pickTurn = true;
    d.ours = team(all, 0, "Your team");
    d.theirs = team(all, 40, "Enemy team");
    // Our scaling is dereferenced, so team must have set it by now; theirs is passed on as it is.
    d.scaling = ScalingCard{*d.ours.scaling, d.theirs.scaling, {}};
    d.pick.title = "Your pick";
    d.pick.status = Line{"Your turn", Tint::lumen, {}, {}};
    d.pick.clickable = true;
    for (int i = 0; i < 5; ++i) d.pick.rows.push_back(row(all[80 + i], i + 1));
    Editor search;
    search.placeholder = "Add to your list · Mid…";
    search.label = "Add a champion to your pick list: Mid";
    // The search lists the whole champion file, 170 rows against 18 in the pick, meta and counter
    // lists together, so it adds far more rows than the other lists do.
    for (std::size_t i = 0; i < all.size(); ++i) search.found.push_back(row(all[i], static_cast<int>(i + 1)));
    d.pick.search = search;
    d.meta.title = "Strong right now";
    for (int i = 0; i < 8; ++i) d.meta.rows.push_back(row(all[100 + i], i + 1));
    d.counters = List{{}, "Strong against Zed", {}, {}, {}, {}, {}, {}};
    for (int i = 0; i < 5; ++i) d.counters->rows.push_back(row(all[120 + i], i + 1));

    Build b;
    // Index 2 is also the champion of our seat in cell 2, the one marked as mine, so the build
    // belongs to the player's own pick.
    b.champion = all[2].name;
    b.icon = kCdn + "champion/" + all[2].alias + ".png";
    b.caption = {"Mid", "rune page games: 4,512"};
    b.keystone = item("Electrocute", 8112, false);
    b.keystone.source = Source{"rune page: 53.0% · 4,512 games (OP.GG)", "53.0%", "positive"};
    b.primaryStyle = "Domination";
    b.primaryRunes = {item("Taste of Blood", 8139, false), item("Eyeball Collection", 8138, false),
                      item("Ultimate Hunter", 8106, false)};
    b.secondaryStyle = "Sorcery";
    b.secondaryRunes = {item("Manaflow Band", 8226, false), item("Transcendence", 8210, false)};
    b.shards = {item("Adaptive Force", 5008, false), item("Adaptive Force", 5008, false), item("Health", 5001, false)};
    b.spells = {item("Flash", 4, false), item("Ignite", 14, false)};
    b.starter = {item("Doran's Ring", 1056, true), item("Health Potion", 2003, true)};
    for (int i = 0; i < 3; ++i) b.core.push_back(item("Luden's Companion", 6655 + i, true));
    b.boots = item("Sorcerer's Shoes", 3020, true);
    b.skillStart = {"Q", "W", "E"};
    b.skillMax = {"Q", "W", "E"};
    // One entry for each of the 18 levels: five each of Q, W and E and three of R, with Q filled
    // first, then W, then E, as in skillMax.
    b.levels = {"Q", "W", "E", "Q", "Q", "R", "Q", "W", "Q", "W", "R", "W", "W", "E", "E", "R", "E", "E"};
    b.art = {kCdn + "splash/" + all[2].alias + "_0.jpg"};
    d.build = b;

    d.apply = Apply{{{"optRunes", "Rune page", true, true}, {"optSpells", "Summoner spells", true, true},
                     {"optItems", "Item set", false, true}},
                    "idle", "Apply", true, true, {}, {}, {}, {}};
    Runes r;
    r.primary.name = "Domination";
    // Four rows of three runes here, three of three in the secondary tree and three of three
    // shards make 30 runes, each with its full text and icon address. The loop variable hides the
    // row function inside these loops.
    for (int row = 0; row < 4; ++row) r.primary.rows.push_back({rune("Electrocute", 8112, row == 0),
                                                                rune("Dark Harvest", 8128, false),
                                                                rune("Hail of Blades", 9923, false)});
    r.secondary.name = "Sorcery";
    for (int row = 0; row < 3; ++row) r.secondary.rows.push_back({rune("Nimbus Cloak", 8275, row == 1),
                                                                  rune("Transcendence", 8210, false),
                                                                  rune("Celerity", 8234, false)});
    r.shardsTitle = "Stat shards";
    for (int row = 0; row < 3; ++row) r.shards.push_back({rune("Adaptive", 5008, true), rune("Haste", 5007, false),
                                                          rune("Health", 5001, false)});
    // The first list offers all five trees; the second leaves out Domination, since it is already
    // the primary tree.
    r.edit = Runes::Edit{{{"8000", "Precision"}, {"8100", "Domination"}, {"8200", "Sorcery"}, {"8300", "Inspiration"},
                          {"8400", "Resolve"}},
                         {{"8000", "Precision"}, {"8200", "Sorcery"}, {"8300", "Inspiration"}, {"8400", "Resolve"}},
                         "Click a rune to swap it in; Apply writes the edited page.",
                         "Choose another tree",
                         {},
                         {},
                         {}};
    d.runes = r;
    d.side = "Blue side · your team picks first";
    Matchup m;
    m.title = "Matchup vs Zed";
    m.opponent = champ(all[45]);
    m.facts = {Matchup::Fact{"Lane advantage", "You", Tint::signal}, Matchup::Fact{"Solo kill", "Even", Tint::haze},
               Matchup::Fact{"Play style", "Balanced", Tint::mist}};
    m.tips = {"Stay behind your minions.", "Save your charm for his engage.", "Buy Zhonya's Hourglass early."};
    d.matchup = m;
    return d;
}

Shell frame(const std::vector<ChampionName>& all) {
    Shell s;
    s.phase = "ChampSelect";
    s.client = true;
    s.status = "Champion select";
    s.page = "live";
    s.pages = {{"live", "Live"}, {"champions", "Champions"}, {"profile", "Profile"}, {"coach", "Coach"},
               {"settings", "Settings"}};
    s.step = "draft";
    s.steps = {{"lobby", "Lobby"}, {"draft", "Draft"}, {"build", "Build"}, {"game", "Game"}, {"summary", "Summary"}};
    s.lang = "en";
    s.skin = "a";
    s.queue = "Ranked Solo/Duo · patch 15.12.1";
    s.clientStep = "draft";
    s.deadline = 1766336400;
    Strip strip{{}, {}, "Your team", "Enemy team", "VS"};
    // Uses the same indices as the two teams in draft, 0 to 4 and 40 to 44, so the strip and the
    // draft show the same champions.
    for (int i = 0; i < 5; ++i) {
        strip.ours.push_back({all[i].name, i == 2, false, true, kCdn + "champion/" + all[i].alias + ".png"});
        strip.theirs.push_back({all[40 + i].name, false, i == 2, false, kCdn + "champion/" + all[40 + i].alias + ".png"});
    }
    s.strip = strip;
    for (int i = 0; i < 44; ++i) s.labels.push_back({"label." + std::to_string(i), "Label text " + std::to_string(i)});
    s.open = {"lobby", "draft", "build"};
    s.presence = "yourTurn";
    s.ring = true;
    s.phaseLength = 93;
    s.sources = "patch 15.12.1 · OP.GG · Data Dragon";
    return s;
}

// The slices in draft need indices up to 124, and 130 leaves a little room. With fewer champions,
// as when the file can't be read, the state stays at its defaults and the benchmarks still run, so
// a very small "bytes" counter points to missing data.
ViewState championSelect() {
    const auto all = championNames();
    ViewState v;
    if (all.size() < 130) return v;
    v.shell = frame(all);
    v.draft = draft(all);
    return v;
}

// The state is built once outside the loop, so just the encoding and the release of each line are
// timed.
void BM_SnapshotLine(benchmark::State& state) {
    const ViewState v = championSelect();
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto line = encodeSnapshotLine(v);
        bytes = line.size();
        benchmark::DoNotOptimize(line);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    // The state never changes, so each line has the same size, and the last size times the
    // iterations gives the total: 10 lines of 50,000 bytes count as 500,000.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SnapshotLine)->Unit(benchmark::kMicrosecond);

// The two halves: the record tree to a JSON value, and that value to text.
void BM_SnapshotTreeOnly(benchmark::State& state) {
    const ViewState v = championSelect();
    for (auto _ : state) benchmark::DoNotOptimize(json::encode(v));
}
BENCHMARK(BM_SnapshotTreeOnly)->Unit(benchmark::kMicrosecond);

void BM_SnapshotDumpOnly(benchmark::State& state) {
    // The tree is made before the loop, which keeps its cost out of this half; BM_SnapshotTreeOnly
    // measures that part.
    const auto tree = json::encode(championSelect());
    for (auto _ : state) benchmark::DoNotOptimize(json::dump(tree));
}
BENCHMARK(BM_SnapshotDumpOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tovlin::view
