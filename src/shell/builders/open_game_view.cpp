/*
 * Works out from the model which game is open and what can be done with it. shownOpenGame finds
 * the game's row for the current page, the tests after it read the loaded detail and chosen tab,
 * and autoAnalysisTarget joins them with the coach's state and settings. The match list and the
 * summary share one matches view, so the summary branch and autoAnalysisTarget compare its open id
 * with the game before relying on its detail.
 */
#include "shell/builders/open_game_view.h"

#include "model/coach.h"
#include "model/coach_engine.h"
#include "model/gameflow.h"
#include "model/match_filters.h"
#include "model/matches_page.h"
#include "model/navigation.h"
#include "model/player_lookup.h"
#include "model/recordings.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/snapshot_assembly.h"

#include <algorithm>

namespace tovlin::shell {

std::optional<ShownOpenGame> shownOpenGame(const model::TovlinModel& m) {
    const model::MatchesView& view = m.matchesPage().view();
    if (m.navigation().page() == view::Page::profile) {
        if (!m.gameflow().profile().has_value() || m.playerLookup().result().has_value() ||
            m.navigation().profileTab() != model::ProfileTab::matches || !view.open) {
            return std::nullopt;
        }
        // The search runs over the filtered games, so a filter that hides the row closes the game
        // for the shell while view.open keeps its id.
        const std::optional<client::RecentGame> row = model::gameWithId(m.matchesPage().filteredGames(), *view.open);
        if (!row) return std::nullopt;
        return ShownOpenGame{*row, false};
    }
    if (m.navigation().page() == view::Page::live) {
        if (!summaryShown(m)) return std::nullopt;
        // value() counts on summaryShown holding only while there is a game end, so the test above
        // has to stay ahead of it.
        const std::int64_t ended = m.gameflow().gameEnd().value().gameId;
        const std::optional<client::RecentGame> row = model::gameWithId(m.recentGames(), ended);
        // An unset open id differs from every game id, so this also refuses when nothing is open.
        if (!row || view.open != ended || !view.detail) return std::nullopt;
        return ShownOpenGame{*row, true};
    }
    return std::nullopt;
}

// Returns the first line marked as the player's. The pointer leads into `detail` and is good only
// while that object lives and its lines are unchanged.
const records::MatchDetail::Line* ownLine(const records::MatchDetail& detail) {
    const auto it = std::find_if(detail.lines.begin(), detail.lines.end(),
                                 [](const records::MatchDetail::Line& l) { return l.me; });
    return it == detail.lines.end() ? nullptr : &*it;
}

bool shownGameHasTabs(const model::TovlinModel& m) {
    const std::optional<records::MatchDetail>& detail = m.matchesPage().view().detail;
    // Tests the pointer only and does not keep it, so the detail may be replaced afterwards.
    return detail && ownLine(*detail);
}

bool shownGameHasCoach(const model::TovlinModel& m) {
    return shownGameHasTabs(m) && m.matchesPage().view().detailTab == model::MatchesView::DetailTab::overview;
}

namespace {

// The recording with a video of the game shown with its detail; none for the summary.
std::optional<recording::Saved> playableRecording(const model::TovlinModel& m, const ShownOpenGame& shown) {
    // The summary is refused here, so it has no playable recording even when one with a video is
    // stored for its game.
    if (shown.summary || !m.matchesPage().view().detail || !shown.row.gameId) return std::nullopt;
    const std::map<std::int64_t, recording::Saved> recordings = m.recordings().recordingsByGame();
    const auto it = recordings.find(*shown.row.gameId);
    if (it == recordings.end() || !it->second.hasVideo) return std::nullopt;
    // Handed out as a copy, because the map it was found in is local and ends with this call.
    return it->second;
}

}  // namespace

bool shownGamePlayable(const model::TovlinModel& m, const ShownOpenGame& shown) {
    return playableRecording(m, shown).has_value();
}

std::optional<recording::Saved> shownGameRecording(const model::TovlinModel& m, const ShownOpenGame& shown) {
    // The page is tested again, although `shown` came from one, so a value taken before the page
    // changed yields no recording.
    if (m.navigation().page() != view::Page::profile) return std::nullopt;
    return playableRecording(m, shown);
}

std::optional<std::int64_t> autoAnalysisTarget(const model::TovlinModel& m) {
    if (m.preview()) return std::nullopt;
    const std::optional<ShownOpenGame> shown = shownOpenGame(m);
    if (!shown || !shown->row.gameId) return std::nullopt;
    const std::int64_t id = *shown->row.gameId;
    // The summary's game needs no mark. A game from the match list has to be the one the coach
    // holds as its automatic game: with 42 open and 41 held, nothing is due.
    if (!shown->summary && m.coach().autoGameId() != id) return std::nullopt;
    if (m.matchesPage().view().open != id || !shownGameHasCoach(m)) return std::nullopt;
    const std::map<std::int64_t, model::Coaching>& coaching = m.coach().reviews();
    // A finished review or a running one stops the game here, which keeps repeated calls from
    // naming it again. An entry that holds only a failure does not.
    if (const auto it = coaching.find(id); it != coaching.end() && (it->second.analysis || it->second.working))
        return std::nullopt;
    if (!m.matchesPage().view().detail || m.matchesPage().view().detail->gold.empty()) return std::nullopt;
    if (!model::coachWorksAlone(m.settings(), m.functions, model::CoachWork::review)) return std::nullopt;
    return id;
}

std::set<QString> shownGameNoteFields(const model::TovlinModel& m, const ShownOpenGame& shown) {
    const model::MatchesView& view = m.matchesPage().view();
    if (!shownGameHasTabs(m) || view.detailTab != model::MatchesView::DetailTab::rating) return {};
    const std::optional<model::OpenExtras>& extras = view.extras;
    // Extras of another game or language, or still without their card, give no fields, so a note
    // is not offered beside data that is about to be replaced.
    if (!extras || extras->game != shown.row.gameId.value_or(0) || extras->lang != m.settings().lang() ||
        !extras->card) {
        return {};
    }
    std::set<QString> fields{QStringLiteral("champion")};
    // The champion's note comes with every card, the matchup's only when the matches page has a
    // note key for it.
    if (m.matchesPage().openGameNoteKey(QStringLiteral("matchup"))) fields.insert(QStringLiteral("matchup"));
    return fields;
}

}  // namespace tovlin::shell
