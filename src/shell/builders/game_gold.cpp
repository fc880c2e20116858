/*
 * Compares item gold between the two sides and turns the result into rows and a card. The lane row
 * is computed here from the two opponents, while the bottom lane and team differences come from
 * the live game and only their totals are summed here. Without the local player or that comparison
 * there are no rows, and then no card.
 */
#include "shell/builders/game_gold.h"

#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/live_game.h"
#include "model/live_players.h"
#include "model/tovlin_model.h"
#include "shell/builders/players_card.h"
#include "shell/builders/shell_texts.h"

namespace tovlin::shell {

using L10n::Key;

namespace {

// A missing position is normalized as an empty string, so callers can compare lanes without a null
// check.
QString laneOf(const records::LiveClient::Player& player) {
    return league::normalizedPosition(player.position.value_or(QString()));
}

bool bottom(const QString& lane) { return lane == league::lane::adc || lane == league::lane::support; }

}  // namespace

std::vector<GoldRow> laneGoldRows(const model::TovlinModel& model) {
    const auto& me = model.liveGame().me();
    if (!me) return {};
    const std::optional<records::LiveClient::Difference> difference = model.liveGame().laneGoldDiff();
    if (!difference) return {};
    const Lang lang = langOf(model);
    const gamedata::GameData& data = model.gameData();
    const auto gold = [&data](const records::LiveClient::Player& player) { return model::playerItemGold(player, data); };
    const QString myLane = laneOf(*me);
    std::vector<GoldRow> rows;
    for (const records::LanePair& pair : liveLanePairs(model)) {
        // The empty check keeps players without a known lane from matching each other when the
        // local player's lane is empty too.
        if (pair.lane.isEmpty() || pair.lane != myLane) continue;
        if (pair.ours && pair.theirs) {
            // With 3000 gold against 2500 the row holds a difference of 500 and a total of 5500.
            const std::int64_t ours = gold(*pair.ours), theirs = gold(*pair.theirs);
            rows.push_back(GoldRow{L10n::laneName(myLane, lang), ours - theirs, ours + theirs});
        }
        // The first pair of the player's lane settles it, even when one opponent is unknown and no
        // row was added.
        break;
    }
    const std::vector<records::LiveClient::Player>& players = model.liveGame().players();
    if (bottom(myLane) && difference->lane) {
        std::int64_t total = 0;
        // Runs over the players of both sides, so the total covers up to four bottom laners.
        for (const auto& player : players)
            if (bottom(laneOf(player))) total += gold(player);
        rows.push_back(GoldRow{L10n::text(Key::botLane2v2, lang), *difference->lane, total});
    }
    std::int64_t total = 0;
    for (const auto& player : players) total += gold(player);
    rows.push_back(GoldRow{L10n::text(Key::goldTeam, lang), difference->team, total});
    return rows;
}

std::optional<view::Gold> goldCard(const model::TovlinModel& model) {
    const std::vector<GoldRow> rows = laneGoldRows(model);
    if (rows.empty()) return std::nullopt;
    const Lang lang = langOf(model);
    view::Gold card;
    card.title = wire(Key::cardGold, lang);
    card.sub = wire(Key::cardGoldSub, lang);
    // The signed text is for display; the raw difference and total travel along as numbers.
    for (const GoldRow& row : rows)
        card.rows.push_back(view::Gold::Row{wire(row.label), wire(L10n::signedNumber(row.diff, lang)), row.diff, row.total});
    card.foot = wire(dotJoined({L10n::text(Key::goldUsAhead, lang), L10n::text(Key::goldThemAhead, lang)}));
    return card;
}

}  // namespace tovlin::shell
