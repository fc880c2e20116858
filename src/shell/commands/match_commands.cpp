// The profile page's match list and open game commands: the champion filter, opening a game,
// the replay, the review, the detail tab, the notes and the LP chart's window.
// Each is offered only where the page shows what it acts on.
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/matches_page.h"
#include "model/navigation.h"
#include "model/player_lookup.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "records/match_stats.h"
#include "settings/app_settings.h"
#include "shell/commands/dispatch_support.h"
#include "shell/builders/open_game_view.h"
#include "shell/commands/page_commands.h"
#include "shell/builders/shown_recordings.h"

#include <algorithm>

namespace tovlin::shell::dispatch {

namespace {

bool hasGame(const std::vector<client::RecentGame>& games, std::int64_t gameId) {
    return std::any_of(games.begin(), games.end(), [&](const client::RecentGame& g) { return g.gameId == gameId; });
}

// The LP chart offers its windows once its series has a point.
bool lpChartHasPoints(const model::TovlinModel& m) { return !m.matchesPage().lpSeries().points.empty(); }

// The overview case leaves the switch and shares the final return with any value outside the
// enumeration, so the function has a result on every path. There is no default label, which lets a
// compiler warn when a new tab is added without a case.
model::MatchesView::DetailTab detailTab(DetailTab tab) {
    switch (tab) {
    case DetailTab::rating: return model::MatchesView::DetailTab::rating;
    case DetailTab::damage: return model::MatchesView::DetailTab::damage;
    case DetailTab::overview: break;
    }
    return model::MatchesView::DetailTab::overview;
}

}  // namespace

Refusal handle(const commands::MatchChampion& c, model::TovlinModel& m) {
    if (auto refusal = profileGate(c, m)) return refusal;
    // Without a champion there is nothing to look up, so the check is skipped and the empty value
    // goes on to filterChampion as no champion chosen.
    if (c.champion) {
        const std::vector<records::MatchStats::Champion>& stats = m.matchesPage().matchFigures().champions;
        // Only the first five champions count as listed. The minimum keeps the end inside the
        // vector: with three entries all three are searched, with twelve the search stops after
        // the fifth.
        const auto shown = stats.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(stats.size(), 5));
        const bool listed = std::any_of(stats.begin(), shown,
                                        [&](const records::MatchStats::Champion& s) { return s.id == *c.champion; });
        if (!listed) return QStringLiteral("matchFilter: not among the champions");
    }
    m.matchesPage().filterChampion(c.champion);
    return std::nullopt;
}

Refusal handle(const commands::OpenMatch& c, model::TovlinModel& m) {
    if (auto refusal = profileGate(c, m)) return refusal;
    // The game must be in the list as it is shown now, so an id from an earlier list is refused
    // once its game is no longer there.
    if (!hasGame(shownMatches(m), c.game)) return QStringLiteral("openMatch: not in the list");
    m.matchesPage().openMatch(c.game);
    return std::nullopt;
}

Refusal handle(const commands::Replay& c, model::TovlinModel& m) {
    if (auto refusal = profileGate(c, m)) return refusal;
    // The phase has its own refusal text and is tested before the open game, so outside those
    // phases this text is given even when no game is open.
    if (!model::phases::isReplayPhase(m.gameflow().phase())) return QStringLiteral("replay: not in champion select or a game");
    const std::optional<std::int64_t> open = m.matchesPage().view().open;
    if (!open || m.matchesPage().view().detailTab != model::MatchesView::DetailTab::overview) return notOffered(c);
    const std::optional<ShownOpenGame> shown = shownOpenGame(m);
    // The shown game must be the one the view has open. A row without an id counts as 0 here and
    // so fails against any other open id. The last test asks separately for watching and for the
    // other choice, as c.watch says.
    if (!shown || shown->row.gameId.value_or(0) != *open || !m.matchesPage().replayOffered(c.watch))
        return notOffered(c);
    m.matchesPage().startReplay(c.watch);
    return std::nullopt;
}

Refusal handle(const commands::Analyse& c, model::TovlinModel& m) {
    const std::optional<std::int64_t> open = m.matchesPage().view().open;
    const std::optional<ShownOpenGame> shown = shownOpenGame(m);
    // The optionals are tested before they are read, left to right; rearranging these conditions
    // could dereference an empty one.
    if (!open || !shown || shown->row.gameId.value_or(0) != *open || !shownGameHasCoach(m)) return notOffered(c);
    // Only a review still being worked on blocks the command. A game without a review, or with one
    // that is no longer working, passes and can be analysed again.
    if (const auto it = m.coach().reviews().find(*open); it != m.coach().reviews().end() && it->second.working) return notOffered(c);
    // The preview and the switched-off coach come after the tests for what is shown, so their more
    // exact texts appear only when the command was otherwise available.
    if (m.preview()) return QStringLiteral("analyse: not in a preview");
    if (m.settings().coach() == coach::Engine::off) return QStringLiteral("analyse: the coach is off");
    m.matchesPage().analyseOpenGame(shownGameRecording(m, *shown));
    return std::nullopt;
}

Refusal handle(const commands::DetailTabChoice& c, model::TovlinModel& m) {
    if (!shownOpenGame(m) || !shownGameHasTabs(m)) return notOffered(c);
    const model::MatchesView::DetailTab tab = detailTab(c.tab);
    m.matchesPage().chooseDetailTab(tab);
    return std::nullopt;
}

Refusal handle(const commands::Note& c, model::TovlinModel& m) {
    const std::optional<ShownOpenGame> shown = shownOpenGame(m);
    // The key from the command is first checked against the fields the shown game offers, then
    // turned into the key the settings store it under. Either step can refuse, and nothing has
    // been changed by then.
    if (!shown || !shownGameNoteFields(m, *shown).contains(c.key)) return notOffered(c);
    const std::optional<QString> key = m.matchesPage().openGameNoteKey(c.key);
    if (!key) return notOffered(c);
    // The notes are edited in a local copy and handed back as a whole, so notes under other keys
    // are kept and the settings see one complete change.
    settings::Notes notes = m.settings().notes();
    // Empty text deletes the note instead of storing an empty one; deleting a note that was never
    // there changes nothing. Text made only of spaces is not empty and is stored.
    if (c.text.isEmpty()) {
        notes.erase(*key);
    } else {
        notes[*key] = c.text;
    }
    m.settings().setNotes(std::move(notes));
    return std::nullopt;
}

Refusal handle(const commands::LpWindow& c, model::TovlinModel& m) {
    // The chart is on the overview tab and on the progress tab of a known player's page.
    const bool chartShown = m.navigation().page() == view::Page::profile && m.gameflow().profile().has_value() &&
                            !m.playerLookup().result().has_value() &&
                            (m.navigation().profileTab() == model::ProfileTab::overview ||
                             m.navigation().profileTab() == model::ProfileTab::progress);
    // Being on the right tab is not enough: with an empty LP series there are no windows to choose
    // from, and the command is refused.
    if (!chartShown || !lpChartHasPoints(m)) return notOffered(c);
    m.matchesPage().chooseLPWeek(c.week);
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
