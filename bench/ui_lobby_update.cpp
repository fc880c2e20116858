// One host update of the lobby part with full pick lists (two lanes of five, the ban list, two
// strong-champion lists, the form and a search with eight results): convert and apply it, and
// the same with the main window over the host on the Live page, rendered offscreen each time.
#include "ui_host_runs.h"

#include "view/view_state.h"


#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace tovlin::ui {
namespace {

// The name and the icon address both come from the id, so two rows with equal ids look alike. The
// tier wraps with the place: place 4 gives tier 4, place 5 gives tier 0. The detail starts empty,
// and change later fills it on some rows.
view::Row row(std::int64_t id, int place) {
    view::Row r;
    r.id = id;
    r.name = "Champion " + std::to_string(id);
    r.icon = "https://ddragon.test/cdn/14.1.1/img/champion/" + std::to_string(id) + ".png";
    r.detail = "";
    r.mastery = "M7";
    r.tier = place % 5;
    r.place = place;
    r.rate = "52.4%";
    r.tone = "positive";
    r.pick = "8% pick rate";
    return r;
}

view::Item item(const std::string& name) {
    view::Item i;
    i.name = name;
    i.text = "A text of " + name;
    i.icon = "https://ddragon.test/cdn/14.1.1/img/item/" + name + ".png";
    return i;
}

// The flag picks just the placeholder; lane and ban editors are otherwise equal. The results are
// ids 200 to 207 at places 1 to 8, and both the target and the return hint name the first of them,
// so the three have to change together.
view::Editor editor(bool lane) {
    view::Editor e;
    e.search = "a";
    e.placeholder = lane ? "Add to your list · Mid…" : "Add to your ban list…";
    e.label = "Add a champion";
    for (int i = 0; i < 8; ++i) e.found.push_back(row(200 + i, i + 1));
    e.target = 200;
    e.returnHint = "Return: Champion 200";
    e.moves = {{"first", "Move to front"}, {"up", "Move up"}, {"down", "Move down"}};
    for (int i = 0; i < 5; ++i) e.removes.push_back("Remove it from your list");
    return e;
}

view::ViewState fullLobby() {
    view::ViewState state;
    state.shell = host_runs::liveShell("Lobby", "lobby");
    state.shell.profile = view::ProfileChip{"Me#EUW", "Gold II · 40 LP", "Today: 3 W · 1 L", {}};
    view::Lobby lobby;
    lobby.title = "Get ready";
    lobby.subtitle = "Your positions: ADC and Support";
    lobby.listsTitle = "Your pick list";
    // The adc rows get ids 10 to 14 and the support rows 20 to 24. change reaches into these two
    // lists by index without a check, so both must stay here with at least five rows in the
    // second.
    for (const std::string lane : {"adc", "support"}) {
        view::List list;
        list.lane = lane;
        list.title = lane + " · your first position";
        for (int i = 0; i < 5; ++i) list.rows.push_back(row((lane == "adc" ? 10 : 20) + i, i + 1));
        list.editor = editor(true);
        // The text is written through the editor just assigned, so this line has to come after
        // that assignment.
        list.editor->full = "Full: up to 5 champions per lane.";
        lobby.lists.push_back(std::move(list));
    }
    // Both lists hold ids 40 to 47: a champion repeats across the lobby, but not within one list.
    for (const std::string lane : {"mid", "support"}) {
        view::List meta;
        meta.lane = lane;
        meta.title = "Strong right now · " + lane;
        for (int i = 0; i < 8; ++i) meta.rows.push_back(row(40 + i, i + 1));
        lobby.meta.push_back(std::move(meta));
    }
    view::List bans;
    bans.title = "Your ban list";
    for (int i = 0; i < 10; ++i) bans.rows.push_back(row(60 + i, i + 1));
    bans.note = "The first three lead the ban suggestions.";
    bans.editor = editor(false);
    lobby.banList = std::move(bans);
    view::List form;
    form.title = "Your form";
    for (int i = 0; i < 10; ++i) {
        view::Row r = row(80 + i, i + 1);
        r.form = std::vector<bool>{true, false, true};
        form.rows.push_back(std::move(r));
    }
    lobby.form = std::move(form);
    view::Build build;
    build.champion = "Champion 10";
    build.caption = {"ADC", "no. 1 on your list"};
    build.keystone = item("keystone");
    for (int i = 0; i < 3; ++i) build.primaryRunes.push_back(item("rune" + std::to_string(i)));
    for (int i = 0; i < 2; ++i) build.secondaryRunes.push_back(item("second" + std::to_string(i)));
    build.spells = {item("flash"), item("heal")};
    for (int i = 0; i < 3; ++i) build.core.push_back(item("core" + std::to_string(i)));
    build.skillStart = {"Q", "W", "E"};
    build.skillMax = {"Q", "W", "E"};
    lobby.build = std::move(build);
    lobby.hint = "In champion select, the list of the lane you get leads Your pick.";
    state.lobby = std::move(lobby);
    return state;
}

// Each round one pick list changes its order and one row its detail, as a click would.
void change(view::ViewState& state, int round) {
    // The first row goes to the end: ids 10, 11, 12, 13, 14 become 11, 12, 13, 14, 10, and five
    // rounds restore the start. Each row keeps its stored place while it moves.
    auto& lists = state.lobby->lists;
    std::rotate(lists[0].rows.begin(), lists[0].rows.begin() + 1, lists[0].rows.end());
    // The round counter starts at 1, so row 1 changes first and row 0 in round 5. The round number
    // as text makes the new detail differ from the row's last one.
    lists[1].rows[round % 5].detail = std::to_string(round);
}

void BM_LobbyHostUpdate(benchmark::State& bench) { host_runs::runHostUpdate(bench, fullLobby(), change); }
BENCHMARK(BM_LobbyHostUpdate)->Unit(benchmark::kMillisecond);

void BM_LobbyHostUpdateWithWindow(benchmark::State& bench) {
    // The lobby is built once, before the timed loop. The fixed size keeps the drawn area the same
    // from run to run.
    host_runs::runHostUpdateWithWindow(bench, fullLobby(), change, QSize(1900, 1000));
}
BENCHMARK(BM_LobbyHostUpdateWithWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovlin::ui
