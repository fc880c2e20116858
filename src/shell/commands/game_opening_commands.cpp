// The live page's commands that open a stored game on the profile page: the summary's match
// details and a recent game of the home page or of the profile overview.
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/player_lookup.h"
#include "model/client_connection.h"
#include "model/tovlin_model.h"
#include "model/matches_page.h"
#include "shell/commands/dispatch_support.h"
#include "shell/commands/page_commands.h"

#include <algorithm>

namespace tovlin::shell::dispatch {

namespace {

constexpr std::size_t homeGames = 5;

}  // namespace

Refusal handle(const commands::SummaryDetails& c, model::TovlinModel& m) {
    if (!summaryShown(m)) return notOffered(c);
    std::optional<std::int64_t> gameId;
    if (m.gameflow().gameEnd().has_value()) gameId = m.gameflow().gameEnd().value().gameId;
    m.matchesPage().openGame(gameId);
    return std::nullopt;
}

Refusal handle(const commands::HomeMatch& c, model::TovlinModel& m) {
    const bool home =
        m.navigation().page() == view::Page::live && m.connection().running() && !m.navigation().shownStep().has_value();
    const bool overview = m.navigation().page() == view::Page::profile && !m.playerLookup().result().has_value() &&
                          m.navigation().profileTab() == model::ProfileTab::overview;
    if ((!home && !overview) || !notUnsupported(m)) return notOffered(c);
    if (m.gameflow().profile().has_value() && m.gameflow().profile() == client::Profile{}) return notOffered(c);
    const std::vector<client::RecentGame>& games = m.recentGames();
    const auto end = games.begin() + static_cast<std::ptrdiff_t>(std::min(games.size(), homeGames));
    // A game without an id is named by no id: it opens the matches tab.
    if (std::none_of(games.begin(), end, [&](const client::RecentGame& g) { return g.gameId == c.game; }))
        return notOffered(c);
    m.matchesPage().openGame(c.game);
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
