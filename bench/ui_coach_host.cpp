// One host update of the coach part of a page with two overviews: the newest one's words and
// six pattern rows (one open with its eight games), the look back at the older one, the focus
// with a running challenge, two answered questions and the earlier advice; and the same with
// the main window on the coach page, rendered offscreen after each update.
#include "ui_host_runs.h"

#include "view/view_state.h"

#include <benchmark/benchmark.h>

#include <string>

namespace tovlin::ui {
namespace {

using Page = view::CoachPage;

// The key and the texts depend on `i` alone. Two calls with the same `i` but another `open`
// therefore give the same row, differing only in the open flag, the games and the link, which lets
// change rebuild a row instead of editing it.
Page::Pattern pattern(int i, bool open) {
    Page::Pattern p;
    p.key = "pattern" + std::to_string(i);
    p.sign = i == 0 ? "matchup" : i == 1 ? "drop" : "alert";
    if (i == 0) p.champion = view::Champ{51, "Caitlyn", "https://example.invalid/51.png"};
    p.title = "Early deaths to ganks " + std::to_string(i);
    p.line = "A gank killed you before 10:00 in 8 of 15 games.";
    p.sentence = "In these games you fell 640 gold behind your lane opponent by 15:00 on average.";
    p.stat = "8/15";
    // The even indexes from 0 to 14 are true, which makes 8 of 15 dots and agrees with the stat
    // and the sentences above.
    for (int g = 0; g < 15; ++g) p.dots.push_back(g % 2 == 0);
    p.opens = true;
    p.open = open;
    // Made from the title, so the title has to be set first.
    p.spoken = p.title + ": 8 of 15 games. Opens the games.";
    if (open) {
        for (int g = 0; g < 8; ++g) {
            Page::Game game;
            game.game = 7000 + g;
            game.win = g % 3 == 0;
            // Counts back from Dec 16 to Dec 9 while the game ids rise from 7000 to 7007.
            game.when = "Dec " + std::to_string(16 - g);
            game.champion = view::Champ{222, "Jinx", "https://example.invalid/222.png"};
            game.head = "Jinx · vs Caitlyn";
            game.event = "3:12 · gank: Lee Sin killed you";
            game.result = "Win · 25:00";
            p.games.push_back(game);
        }
        p.link = "Open on the Matches tab (8) ›";
    }
    return p;
}

view::ViewState coachState() {
    view::ViewState state;
    state.shell.page = "coach";
    // emplace creates the value inside the state and returns a reference to it, so the lines below
    // write straight into the shell and nothing has to be assigned back.
    view::CoachStatus& status = state.shell.coachStatus.emplace();
    status.positionTitle = "Position";
    status.positions = {{"top", "Top"}, {"jungle", "Jungle"}, {"mid", "Mid"}, {"adc", "ADC"}, {"support", "Support"}};
    status.position = "adc";
    status.window = "last 15 counting games · Me#EUW";
    status.next = "Games to the next overview: 7";
    Page page;
    Page::Overview o;
    o.title = "Overview · Dec 17";
    o.sub = "· ADC · 15 games · Dec 2 – Dec 16";
    // The words must exist before their fields are set through `->`, which needs a value to point
    // at.
    o.words = Page::Words{};
    o.words->lead = "Early ganks before 10:00 decide most of your games, and your farming drops after 15:00.";
    o.words->dropped = "Sentences left out: 1. They gave a number your games don't have.";
    for (int i = 0; i < 6; ++i) o.patterns.push_back(pattern(i, i == 1));
    o.source = "Written by Claude Opus · from your Claude plan";
    o.usage = "5,840 + 290 tokens";
    o.rewrite = "Rewrite";
    o.writes = true;
    o.lookBack = Page::LookBack{"Looking back · Dec 3", "Focus: Survival · Challenge: 0/5 games · 0 on target",
                                Page::Change{"Early deaths to ganks", "9/14", "8/15"}};
    // Assigns a copy, as the later parts do too: a field set on the local after its assignment
    // would not reach the page.
    page.overview = o;
    Page::Focus f;
    f.title = "Focus";
    f.area = "Survival";
    f.from = "pattern: Early deaths to ganks · 8/15";
    f.reason = "Early deaths are your most frequent pattern: 8 of 15 games.";
    view::ChallengeCard card;
    card.headline = "Survival · at least 54";
    // Two played games, one of them on target, and three still open: the same 2/5 and 1 as in the
    // progress text below.
    card.dots = {true, false, std::nullopt, std::nullopt, std::nullopt};
    card.progress = "2/5 games · 1 on target";
    card.stop = "Stop";
    f.challenge = card;
    f.looksBack = "the next overview looks back at it";
    page.focus = f;
    Page::Ask a;
    a.title = "Ask the coach";
    a.tag = "Claude";
    a.open = true;
    for (int i = 0; i < 2; ++i) {
        Page::Ask::Exchange e;
        // Both exchanges carry the same texts, so the id is what tells them apart.
        e.id = i + 1;
        e.question = "Why do I lose against Caitlyn?";
        e.lang = "en";
        e.answer = std::vector<std::string>{"You die before 10:00 in most of these games.", "Ward the river at 2:45.",
                                            "Trade when her trap is down."};
        e.source = "Written by Claude Opus · from your Claude plan";
        e.usage = "5,840 + 290 tokens";
        a.exchanges.push_back(e);
    }
    a.placeholder = "Ask another…";
    a.send = "Ask";
    a.quiet = "Goes to Claude through your Claude Code: your question, and the numbers of your last 15 games.";
    page.ask = a;
    Page::Memory m;
    m.title = "Earlier advice";
    m.rows.push_back(Page::Memory::Row{"Dec 3", "Survival", "0/5 games · 0 on target",
                                       Page::Change{"Early deaths to ganks", "9/14", "8/15"}});
    m.local = "Kept on this computer only. “Delete all data” removes it too.";
    page.memory = m;
    state.coach = page;
    return state;
}

// The chip counts down each round; every fifth round another pattern opens and the first
// answer's last paragraph changes.
void change(view::ViewState& state, int round) {
    // Nothing here checks for missing parts. The state must come from coachState, which sets the
    // page, its overview with six patterns, and a first exchange whose answer has paragraphs.
    Page& page = *state.coach;
    page.next = "Games to the next overview: " + std::to_string(round % 10);
    // On the other four rounds of five the patterns and answers stay untouched, so the runs mix
    // small updates with larger ones.
    if (round % 5 != 0) return;
    // Advances one pattern per fifth round and wraps after six: round 5 opens pattern 1, round 25
    // pattern 5, and round 30 pattern 0 again.
    const int open = (round / 5) % 6;
    // All six rows are rebuilt, because opening one also adds its games and link, and closing the
    // previous one has to take them away.
    for (int i = 0; i < 6; ++i) page.overview->patterns[static_cast<std::size_t>(i)] = pattern(i, i == open);
    // The round number makes the paragraph differ from the one it replaces.
    page.ask->exchanges.front().answer->back() = "Trade when her trap is down " + std::to_string(round) + ".";
}

void BM_CoachHostUpdate(benchmark::State& bench) { host_runs::runHostUpdate(bench, coachState(), change); }
BENCHMARK(BM_CoachHostUpdate)->Unit(benchmark::kMillisecond);

void BM_CoachHostUpdateWithWindow(benchmark::State& bench) {
    host_runs::runHostUpdateWithWindow(bench, coachState(), change, QSize(1280, 900));
}
BENCHMARK(BM_CoachHostUpdateWithWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tovlin::ui
