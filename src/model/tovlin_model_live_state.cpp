// Read-outs of the running game for the in-game panel, the overlay cards and the in-game
// snapshot: a row's scout card and tags, the respawn countdown, the next skill points, the
// items owned, the next core item and the gold against the lane opponent and the other team.
// Computed from the current state on every call; nothing is kept.
#include "model/tovlin_model.h"

#include "foundation/checked_number.h"
#include "model/live_players.h"
#include "records/item_gold.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovlin::model {
namespace {

// Turns the live values, the current match and the loaded game data into answers for display, and
// leaves an answer empty when an input it needs is missing. The skill methods build on each other:
// skillAfterNext takes the step from nextSkillLevelUp, spends it on a copy of the ranks and asks
// again. The item methods share heldItems, which brings the ids into int range, and a pool that
// also covers what the held items account for.
constexpr std::int64_t maxLevel = 18;

// Ids outside the int range are left out; an item held twice stays in the list twice.
std::vector<int> heldItems(const records::LiveClient::Player& player) {
    std::vector<int> ids;
    for (const std::int64_t id : player.itemIDs())
        if (id >= std::numeric_limits<int>::min() && id <= std::numeric_limits<int>::max())
            ids.push_back(static_cast<int>(id));
    return ids;
}

}  // namespace

std::optional<scouting::PlayerCard> TovlinModel::playerCard(const records::LiveClient::Player& player) const {
    if (!player.riotIdGameName || !player.riotIdTagLine || player.riotIdGameName->isEmpty() ||
        player.riotIdTagLine->isEmpty())
        return std::nullopt;
    // Cards are keyed by the full Riot ID, as in Name#Tag, so a row without either half cannot
    // have one.
    const QString key = *player.riotIdGameName + QLatin1Char('#') + *player.riotIdTagLine;
    // A hidden card counts as no card.
    for (const scouting::PlayerCard& card : current().players.get())
        if (card.riotId == key && card.state != scouting::PlayerCard::State::hidden) return card;
    return std::nullopt;
}

std::vector<scouting::players::Tag> TovlinModel::playerTags(const scouting::PlayerCard& card, bool withBans) const {
    // Without withBans the set stays empty, and the tags are made as if nothing were banned.
    std::set<std::int64_t> banned;
    if (withBans) {
        const Match::Marks& marks = current().marks.get();
        banned.insert(marks.myBans.begin(), marks.myBans.end());
        banned.insert(marks.theirBans.begin(), marks.theirBans.end());
    }
    return scouting::players::tags(card, banned);
}

std::optional<std::int64_t> TovlinModel::myRespawnSeconds() const {
    if (current().unsupported.get() != false || !me.get()) return std::nullopt;
    return me.get()->respawnSeconds();
}

// The current level is asked first: a key found there can be levelled now. Only then is the next
// level tried, whose key is marked as not yet due.
std::optional<TovlinModel::SkillStep> TovlinModel::nextSkillLevelUp() const {
    const std::optional<records::ActivePlayer>& active = live.get();
    const std::optional<league::Build>& build = current().build.get();
    if (!active || !build || build->skillOrder.empty()) return std::nullopt;
    if (auto key = records::ActivePlayer::skillToLevel(build->skillOrder, active->skills, active->level, build->champion))
        return SkillStep{std::move(*key), true};
    // At level 18 there is no further level to plan for.
    if (active->level >= maxLevel) return std::nullopt;
    if (auto key =
            records::ActivePlayer::skillToLevel(build->skillOrder, active->skills, active->level + 1, build->champion))
        return SkillStep{std::move(*key), false};
    return std::nullopt;
}

std::optional<TovlinModel::SkillAt> TovlinModel::skillAfterNext() const {
    const std::optional<records::ActivePlayer>& active = live.get();
    const std::optional<league::Build>& build = current().build.get();
    const std::optional<SkillStep> next = nextSkillLevelUp();
    if (!active || !build || !next) return std::nullopt;
    records::ActivePlayer::Skills ranks = active->skills;
    // The point of the next step counts as spent, in the copy only, so the second lookup gives the
    // step after it.
    ranks[next->key] += 1;
    // The current level comes first, as several points may be waiting. At level 17 this tries 17
    // and 18; at 18 the 19 is skipped.
    for (const std::int64_t level : {active->level, active->level + 1}) {
        if (level > maxLevel) continue;
        if (auto key = records::ActivePlayer::skillToLevel(build->skillOrder, ranks, level, build->champion))
            return SkillAt{std::move(*key), level};
    }
    return std::nullopt;
}

// The set drops duplicates, so it tells which parts are there but not how many.
std::set<int> TovlinModel::ownedItemParts() const {
    const std::optional<records::LiveClient::Player>& own = me.get();
    if (!own) return {};
    const std::vector<int> pool = records::heldItemPool(heldItems(*own), gameData());
    return std::set<int>(pool.begin(), pool.end());
}

std::optional<TovlinModel::CoreItem> TovlinModel::nextCoreItem() const {
    const Match& m = current();
    const std::optional<records::LiveClient::Player>& own = me.get();
    const std::optional<league::Build>& build = m.build.get();
    // Gold is cleared after repeated missed reads, and then no item is named rather than one
    // priced with old gold.
    if (m.unsupported.get() != false || !gold.get() || !own || !build) return std::nullopt;
    const gamedata::GameData& data = gameData();
    const std::vector<int> held = heldItems(*own);
    // The pool decides which core items are already there, while the price below is worked out
    // from the held items themselves.
    const std::vector<int> owned = records::heldItemPool(held, data);
    for (const std::int64_t core : build->coreItemIds) {
        // An id out of range ends the search, so a later core item is not shown as if it were
        // next.
        if (core < std::numeric_limits<int>::min() || core > std::numeric_limits<int>::max()) return std::nullopt;
        const int item = static_cast<int>(core);
        if (std::find(owned.begin(), owned.end(), item) != owned.end()) continue;
        const std::optional<std::int64_t> remaining = records::itemRemainingCost(item, held, data);
        if (!remaining) return std::nullopt;  // no price: no later core item is tried
        // Whole gold only (1234.9 is 1234); a value that is not a number counts as none.
        const double g = *gold.get();
        const double whole = std::isnan(g) ? 0.0 : std::trunc(g);
        const double missing = static_cast<double>(*remaining) - whole;
        // With 1300 remaining and 1234.9 gold, 66 is missing; with 1500 gold the difference is
        // negative and 0 is given.
        return CoreItem{item, missing <= 0 ? 0 : clampedInteger(missing)};
    }
    // Reached when the build lists no core items or all of them are owned.
    return std::nullopt;
}

std::optional<records::LiveClient::Difference> TovlinModel::laneGoldDiff() const {
    const std::optional<records::LiveClient::Player>& own = me.get();
    // With fewer than two players there is nobody to compare with.
    if (current().unsupported.get() != false || !own || players.get().size() < 2) return std::nullopt;
    const gamedata::GameData& data = gameData();
    return records::LiveClient::laneAndTeamDifference(
        players.get(), *own, [&data](const records::LiveClient::Player& row) { return playerItemGold(row, data); });
}

}  // namespace tovlin::model
