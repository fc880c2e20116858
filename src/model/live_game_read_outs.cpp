// Read-outs of the running game for the in-game panel, the overlay cards and the in-game
// snapshot: a row's scout card and tags, the respawn countdown, the next skill points, the
// items owned, the next core item and its missing parts, the gold against the lane opponent
// and the other team, the lane pairs and the ranks spent. Computed from the current state on
// every call; nothing is kept.
#include "model/live_game.h"

#include "foundation/checked_number.h"
#include "league/lane_names.h"
#include "model/live_players.h"
#include "opgg/build_ops.h"
#include "records/item_gold.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovlin::model {
namespace {

// The last level for which a skill point is looked up.
constexpr std::int64_t maxSkillLevel = 18;

std::vector<int> liveHeldItems(const records::LiveClient::Player& player) {
    std::vector<int> ids;
    // Ids come as 64-bit numbers; one outside the range of int is dropped, as the cast would turn
    // it into another id.
    for (const std::int64_t id : player.itemIDs())
        if (id >= std::numeric_limits<int>::min() && id <= std::numeric_limits<int>::max())
            ids.push_back(static_cast<int>(id));
    return ids;
}

}  // namespace

// Builds the text name#tag and returns a copy of the first card with that Riot ID that is not
// hidden. A row lacking either half has no card.
std::optional<scouting::PlayerCard> LiveGame::playerCard(const records::LiveClient::Player& player) const {
    if (!player.riotIdGameName || !player.riotIdTagLine || player.riotIdGameName->isEmpty() ||
        player.riotIdTagLine->isEmpty())
        return std::nullopt;
    const QString key = *player.riotIdGameName + QLatin1Char('#') + *player.riotIdTagLine;
    for (const scouting::PlayerCard& card : m_reads.playerCards())
        if (card.riotId == key && card.state != scouting::PlayerCard::State::hidden) return card;
    return std::nullopt;
}

std::vector<scouting::players::Tag> LiveGame::playerTags(const scouting::PlayerCard& card, bool withBans) const {
    const std::set<std::int64_t> banned = withBans ? m_reads.draftBans() : std::set<std::int64_t>();
    return scouting::players::tags(card, banned);
}

std::optional<std::int64_t> LiveGame::myRespawnSeconds() const {
    // An unsupported match and one whose support is not known yet both give nothing, as only a
    // present false passes this test. The other read-outs with the same test follow this rule.
    if (m_reads.unsupported() != false || !m_me.get()) return std::nullopt;
    return m_me.get()->respawnSeconds();
}

// Asks the skill order twice: for the current level, where an answer means a point can be spent
// now, then for one level higher. At level 6 it asks for 6 and then 7, and the flag tells which of
// them answered.
std::optional<LiveGame::SkillStep> LiveGame::nextSkillLevelUp() const {
    const std::optional<records::ActivePlayer>& active = m_active.get();
    const std::optional<league::Build>& build = m_reads.build();
    if (!active || !build || build->skillOrder.empty()) return std::nullopt;
    if (auto key = records::ActivePlayer::skillToLevel(build->skillOrder, active->skills, active->level, build->champion))
        return SkillStep{std::move(*key), true};
    // At level 18 there is no next level, so only a point that is free now is reported.
    if (active->level >= maxSkillLevel) return std::nullopt;
    if (auto key =
            records::ActivePlayer::skillToLevel(build->skillOrder, active->skills, active->level + 1, build->champion))
        return SkillStep{std::move(*key), false};
    return std::nullopt;
}

std::optional<LiveGame::SkillAt> LiveGame::skillAfterNext() const {
    const std::optional<records::ActivePlayer>& active = m_active.get();
    const std::optional<league::Build>& build = m_reads.build();
    const std::optional<SkillStep> next = nextSkillLevelUp();
    if (!active || !build || !next) return std::nullopt;
    // Works on a copy of the ranks in which the next point is already spent, then asks for the one
    // after it. At level 6 an answer for 6 means a second free point; otherwise level 7 is asked.
    // At 18 the higher level is skipped.
    records::ActivePlayer::Skills ranks = active->skills;
    ranks[next->key] += 1;
    for (const std::int64_t level : {active->level, active->level + 1}) {
        if (level > maxSkillLevel) continue;
        if (auto key = records::ActivePlayer::skillToLevel(build->skillOrder, ranks, level, build->champion))
            return SkillAt{std::move(*key), level};
    }
    return std::nullopt;
}

std::set<int> LiveGame::ownedItemParts() const {
    const std::optional<records::LiveClient::Player>& own = m_me.get();
    if (!own) return {};
    // The pool is the same one nextCoreItem checks for owned items; the set drops repeated ids.
    const std::vector<int> pool = records::heldItemPool(liveHeldItems(*own), m_reads.gameData());
    return std::set<int>(pool.begin(), pool.end());
}

// Walks the core items in the build's order and answers with the first one not in the owned pool.
// With all of them owned, or no core items, the result is empty.
std::optional<LiveGame::CoreItem> LiveGame::nextCoreItem() const {
    const std::optional<records::LiveClient::Player>& own = m_me.get();
    const std::optional<league::Build>& build = m_reads.build();
    if (m_reads.unsupported() != false || !m_gold.get() || !own || !build) return std::nullopt;
    const gamedata::GameData& data = m_reads.gameData();
    const std::vector<int> held = liveHeldItems(*own);
    const std::vector<int> owned = records::heldItemPool(held, data);
    for (const std::int64_t core : build->coreItemIds) {
        // An id that does not fit an int ends the search, so no later item is presented as the
        // next one.
        if (core < std::numeric_limits<int>::min() || core > std::numeric_limits<int>::max()) return std::nullopt;
        const int item = static_cast<int>(core);
        if (std::find(owned.begin(), owned.end(), item) != owned.end()) continue;
        // Priced against the items actually held, while the ownership test above uses the pool
        // made from them.
        const std::optional<std::int64_t> remaining = records::itemRemainingCost(item, held, data);
        if (!remaining) return std::nullopt;  // no price: no later core item is tried
        // Whole gold only (1234.9 is 1234); a value that is not a number counts as none.
        const double g = *m_gold.get();
        const double whole = std::isnan(g) ? 0.0 : std::trunc(g);
        // With 1300 gold remaining and 1234.9 held, 66 is missing.
        const double missing = static_cast<double>(*remaining) - whole;
        // With enough gold the item is still returned, with 0 missing; it remains the next item
        // until it appears in the owned pool.
        return CoreItem{item, missing <= 0 ? 0 : clampedInteger(missing)};
    }
    return std::nullopt;
}

std::optional<records::LiveClient::Difference> LiveGame::laneGoldDiff() const {
    const std::optional<records::LiveClient::Player>& own = m_me.get();
    // A difference needs at least two rows.
    if (m_reads.unsupported() != false || !own || m_players.get().size() < 2) return std::nullopt;
    const gamedata::GameData& data = m_reads.gameData();
    // The row pricing is handed in as a function, so every row is valued by the same rule from the
    // game data.
    return records::LiveClient::laneAndTeamDifference(
        m_players.get(), *own, [&data](const records::LiveClient::Player& row) { return playerItemGold(row, data); });
}

std::vector<records::LanePair> LiveGame::liveLanePairs() const {
    const std::optional<records::LiveClient::Player>& own = m_me.get();
    if (m_reads.unsupported() != false || !own) return {};
    return records::LiveClient::lanePairs(m_players.get(), *own);
}

// The pairs are built around the own row, not around the given player: the player supplies only
// the lane, and the answer is the other side of that lane's pair, which can itself be empty or the
// given row.
std::optional<records::LiveClient::Player> LiveGame::liveLaneOpponent(const records::LiveClient::Player& player) const {
    const QString lane = league::normalizedPosition(player.position.value_or(QString()));
    for (const records::LanePair& pair : liveLanePairs())
        if (pair.lane == lane) return pair.theirs;
    return std::nullopt;
}

// Without a build the champion name is passed empty; inGameLead relies on this count to tell when
// the start of the game is over.
std::int64_t LiveGame::pointsSpent(const records::ActivePlayer& active) const {
    const std::optional<league::Build>& build = m_reads.build();
    return records::ActivePlayer::pointsSpent(active.skills, build ? build->champion : QString());
}

bool LiveGame::gameStartedInGame() const {
    return m_reads.phaseStep() == view::Step::game && m_reads.startedInGame();
}

// Takes its second answer from a whole skill plan, where nextSkillLevelUp asks the skill order for
// one level more.
std::optional<QString> LiveGame::nextSkillToLevel() const {
    const auto& active = m_active.get();
    const auto& build = m_reads.build();
    if (!active || !build || build->skillOrder.empty()) return std::nullopt;
    // A free point now, else the plan's rank for the next level.
    if (auto now = records::ActivePlayer::skillToLevel(build->skillOrder, active->skills, active->level, build->champion))
        return now;
    // A negative level must stop here, since the cast to an unsigned index would make it a huge
    // number.
    if (active->level < 0) return std::nullopt;
    const std::vector<QString> plan = records::ActivePlayer::skillPlan(build->skillOrder, opgg::fullSkillOrder(*build),
                                                                       active->skills, active->level, build->champion);
    // The plan counts from 0, so the current level is the index of the next one: at level 6,
    // plan[6] is the seventh entry, the rank for level 7.
    const auto next = static_cast<std::size_t>(active->level);
    // The plan may end before this level or have no skill for it; both give nothing.
    if (next >= plan.size() || plan[next].isEmpty()) return std::nullopt;
    return plan[next];
}

std::vector<std::pair<int, std::int64_t>> LiveGame::nextItemParts() const {
    const std::optional<CoreItem> next = nextCoreItem();
    // Without a next core item there are no parts to list; the own row is tested too because it is
    // dereferenced below for the held items.
    if (!next || !m_me.get()) return {};
    return records::itemRemainingCosts(next->itemId, liveHeldItems(*m_me.get()), m_reads.gameData());
}

}  // namespace tovlin::model
