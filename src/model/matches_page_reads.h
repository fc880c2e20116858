// What the profile page's match list reads of the rest of the model, and the few model
// operations it starts: the page shown, the profile and stored games, the LP and detail
// counters, the static data and the coach's loads and review. The model implements it over
// itself.
#pragma once

#include "client/profile.h"
#include "client/recent_games.h"
#include "coach/challenge.h"
#include "coach/facts.h"
#include "coach/game_input.h"
#include "coach/review.h"
#include "foundation/task.h"
#include "gamedata/game_data.h"
#include "model/model_functions.h"
#include "model/model_types.h"
#include "records/match_detail.h"
#include "records/rune_outcomes.h"
#include "view/view_state_presence.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::model {

class MatchesPageReads {
public:
    using DetailTexts = std::optional<std::pair<QByteArray, std::optional<QByteArray>>>;

    virtual ~MatchesPageReads() = default;

    [[nodiscard]] virtual view::Page page() const = 0;
    [[nodiscard]] virtual ProfileTab profileTab() const = 0;
    [[nodiscard]] virtual bool lookupShown() const = 0;
    // The match is known to be unsupported.
    [[nodiscard]] virtual bool unsupported() const = 0;
    [[nodiscard]] virtual const std::optional<client::Profile>& profile() const = 0;
    [[nodiscard]] virtual const std::optional<GameEnd>& gameEnd() const = 0;
    // The stored game list (empty until read).
    [[nodiscard]] virtual const std::vector<client::RecentGame>& storedMatches() const = 0;
    // Raised each time the stored game list or the profile changes, so the recent games can
    // change only when it does.
    [[nodiscard]] virtual std::uint64_t gamesRevision() const = 0;
    // The stored account, else the profile's puuid.
    [[nodiscard]] virtual std::optional<QString> currentAccount() const = 0;
    // Raised each time an LP record or a game detail is stored, and by each erase-all.
    [[nodiscard]] virtual int lpKept() const = 0;
    [[nodiscard]] virtual int detailsKept() const = 0;
    [[nodiscard]] virtual int erasures() const = 0;
    // The static data (never null).
    [[nodiscard]] virtual std::shared_ptr<const gamedata::GameData> gameData() const = 0;
    [[nodiscard]] virtual QString championName(std::int64_t championId) const = 0;
    [[nodiscard]] virtual const ModelFunctions& functions() const = 0;
    [[nodiscard]] virtual std::optional<coach::Challenge> challenge() const = 0;
    [[nodiscard]] virtual const std::vector<bool>& challengeResults() const = 0;

    // The profile page's matches tab, with no lookup shown.
    virtual void showProfileMatches() = 0;
    // The game was opened for the player, not by a click.
    virtual void markAutoOpened(std::int64_t gameId) = 0;
    // The game's stored review into the coach's reviews, unless one is held.
    virtual void takeStoredReview(std::int64_t gameId) = 0;
    virtual QCoro::Task<DetailTexts> readGameDetail(std::int64_t gameId, client::LCUClient client) = 0;
    virtual QCoro::Task<records::RuneOutcomes::Descriptions> runeTexts(records::MatchDetail detail) = 0;
    virtual QCoro::Task<std::vector<records::MatchDetail>> loadCoachGamesAround(client::RecentGame game, int limit) = 0;
    virtual QCoro::Task<std::vector<records::MatchDetail>> loadPositionGames(QString position, int limit) = 0;
    virtual QCoro::Task<bool> playReplay(std::int64_t gameId, bool watch) = 0;
    virtual std::optional<TaskHandle> startGameReview(std::int64_t gameId, coach::Facts facts,
                                                      std::function<QCoro::Task<coach::Analysis>()> run) = 0;
};

}  // namespace tovlin::model
