// The coach page's commands on its patterns, downloads, written words and questions: each is
// offered only while the page shows the control it stands for.
#include "model/matches_page.h"
#include "model/navigation.h"
#include "model/player_lookup.h"
#include "model/tovlin_model.h"
#include "model/coach.h"
#include "shell/builders/coach_page_offers.h"
#include "shell/commands/page_commands.h"

#include <algorithm>
#include <set>

namespace tovlin::shell::dispatch {

namespace {

// The coach page is shown and no game quiets it.
bool coachShown(const model::TovlinModel& m) { return m.coach().coachLiveAvailable() && !m.coach().coachInGamePhase(); }

}  // namespace

// The key comes from the shell, so patternOpens has to confirm it before toggleOpen runs. As a
// toggle, the same command sent twice does not act like one sent once.
Refusal handle(const commands::CoachPattern& c, model::TovlinModel& m) {
    if (!coachShown(m) || !coach_page::patternOpens(m, c.key)) return notOffered(c);
    m.coach().toggleOpen(c.key);
    return std::nullopt;
}

Refusal handle(const commands::CoachGame& c, model::TovlinModel& m) {
    if (!coachShown(m)) return notOffered(c);
    const std::optional<coach::Pattern> pattern = m.coach().openCoachPattern();
    // The game must be among the hits of the pattern now open; with no pattern open there is
    // nothing to match against.
    if (!pattern || std::find(pattern->hits.begin(), pattern->hits.end(), c.game) == pattern->hits.end())
        return notOffered(c);
    const std::vector<client::RecentGame>& games = m.recentGames();
    // A hit alone is not enough: the game must also be in the recent games, or openGame would be
    // asked for one that list does not hold.
    if (std::none_of(games.begin(), games.end(), [&](const client::RecentGame& g) { return g.gameId == c.game; }))
        return notOffered(c);
    m.matchesPage().openGame(c.game);
    return std::nullopt;
}

Refusal handle(const commands::CoachMatches& c, model::TovlinModel& m) {
    if (!coachShown(m)) return notOffered(c);
    const std::optional<coach::Pattern> pattern = m.coach().openCoachPattern();
    if (!pattern) return notOffered(c);
    // The set drops repeated ids and orders them, so hits 7, 3, 7 filter the match list to 3 and
    // 7.
    m.matchesPage().showOnly(std::set<std::int64_t>(pattern->hits.begin(), pattern->hits.end()));
    // The filter, the cleared lookup and the tab are in place before the page switches, so the
    // profile page comes up with them already set.
    m.playerLookup().clear();
    m.navigation().showProfileTab(model::ProfileTab::matches);
    m.navigation().showPage(view::Page::profile);
    return std::nullopt;
}

Refusal handle(const commands::Ask& c, model::TovlinModel& m) {
    if (!coachShown(m)) return notOffered(c);
    const std::optional<coach_page::Ask> ask = coach_page::ask(m);
    // A typed question needs the ask area open and its input field present; the chips below do
    // without the field.
    if (!ask || !ask->open || !ask->input) return notOffered(c);
    m.coach().sendCoachAsk(c.question);
    return std::nullopt;
}

Refusal handle(const commands::AskChip& c, model::TovlinModel& m) {
    if (!coachShown(m)) return notOffered(c);
    const std::optional<coach_page::Ask> ask = coach_page::ask(m);
    // The sign is tested before the cast, since -1 as std::size_t would become a huge number. With
    // three chips, index 2 passes and 3 is refused.
    if (!ask || !ask->open || c.index < 0 || static_cast<std::size_t>(c.index) >= ask->chips.size())
        return notOffered(c);
    m.coach().sendCoachAsk(ask->chips[static_cast<std::size_t>(c.index)]);
    return std::nullopt;
}

Refusal handle(const commands::AskRetry& c, model::TovlinModel& m) {
    if (!coachShown(m)) return notOffered(c);
    const std::optional<coach_page::Ask> ask = coach_page::ask(m);
    if (!ask || !ask->open) return notOffered(c);
    // A local copy of the list, so the element found below stays valid while retryCoachAsk works
    // on the coach's own asks.
    const std::vector<model::CoachAsk> shown = m.coach().shownCoachAsks();
    // The command's index is matched with the ask's id, not with its place in the list, and an ask
    // without a failure cannot be retried.
    const auto failed = std::find_if(shown.begin(), shown.end(),
                                     [&](const model::CoachAsk& a) { return a.id == c.index && a.failure; });
    if (failed == shown.end()) return notOffered(c);
    m.coach().retryCoachAsk(*failed);
    return std::nullopt;
}

Refusal handle(const commands::AskStop& c, model::TovlinModel& m) {
    if (!coachShown(m)) return notOffered(c);
    const std::optional<coach_page::Ask> ask = coach_page::ask(m);
    // Stopping depends on the stop control alone and does not ask for the area to be open.
    if (!ask || !ask->stop) return notOffered(c);
    m.coach().stopCoachAsk();
    return std::nullopt;
}

Refusal handle(const commands::CoachFetch& c, model::TovlinModel& m) {
    if (!coachShown(m) || !coach_page::showsFetchButton(m)) return notOffered(c);
    m.coach().fetchCoachGames(m.coach().coachPositionOrDefault());
    return std::nullopt;
}

Refusal handle(const commands::CoachFetchStop& c, model::TovlinModel& m) {
    if (!coachShown(m) || !coach_page::showsFetching(m)) return notOffered(c);
    m.coach().stopFetch();
    return std::nullopt;
}

Refusal handle(const commands::WriteOverview& c, model::TovlinModel& m) {
    if (!coachShown(m) || !coach_page::showsWriteLabel(m)) return notOffered(c);
    // Tested after the label, so a preview that shows it gets this specific text, while a page
    // without the label gets the general refusal.
    if (m.preview()) return QStringLiteral("writeOverview: not in a preview");
    if (!coach_page::writes(m)) return notOffered(c);
    m.coach().runCoachOverview();
    return std::nullopt;
}

Refusal handle(const commands::StopOverview& c, model::TovlinModel& m) {
    if (!coachShown(m) || !coach_page::showsWordsStop(m)) return notOffered(c);
    m.coach().stopCoachOverview();
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
