// Champion rows and the strip slots of a running game.
#include "model/tovlin_model.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "league/lane_names.h"
#include "model/live_champion.h"
#include "model/live_game.h"
#include "model/live_players.h"
#include "model/phase_groups.h"
#include "model/static_data.h"
#include "scouting/champ_select_choices.h"
#include "settings/app_settings.h"

#include <algorithm>
#include <limits>

namespace tovlin::model {

namespace {

std::optional<QUrl> iconOf(const gamedata::GameData& game, std::int64_t id) {
    if (!gamedata::championOf(game, id)) return std::nullopt;
    return game.championIconURL(static_cast<int>(id));
}

}  // namespace

ChampionRow TovlinModel::championRow(std::int64_t championId) const {
    ChampionRow row;
    row.championId = championId;
    row.name = m_staticData->championName(championId);
    row.icon = iconOf(gameData(), championId);
    row.mastery = masteryBadge(championId);
    return row;
}

ChampionRow TovlinModel::recentChampionRow(std::int64_t championId, const opgg::LaneTables& laneMeta,
                                           const std::vector<client::RecentGame>& games) const {
    ChampionRow row = championRow(championId);
    const Lang lang = settings().lang();
    const auto* champion = gamedata::championOf(gameData(), championId);
    const std::optional<QString> english = champion ? std::optional(champion->english) : std::nullopt;
    const std::optional<QString> bestLane = english ? scouting::bestByScore(*english, laneMeta) : std::nullopt;

    std::vector<bool> wins;
    for (const client::RecentGame& game : games)
        if (game.championId == championId && game.queueId == 420) wins.push_back(game.win);
    const std::size_t k = std::min<std::size_t>(5, wins.size());
    row.form.assign(wins.begin(), wins.begin() + static_cast<std::ptrdiff_t>(k));
    std::reverse(row.form.begin(), row.form.end());

    QStringList parts;
    if (bestLane) parts << L10n::laneName(*bestLane, lang);
    if (!wins.empty()) {
        const auto won = static_cast<int>(std::count(row.form.begin(), row.form.end(), true));
        parts << L10n::text(L10n::Key::recentRankedForm, lang, {won, static_cast<int>(k) - won});
    }
    row.reason = parts.join(QStringLiteral(" \u00b7 "));

    if (bestLane) {
        const auto table = laneMeta.find(*bestLane);
        if (table != laneMeta.end()) {
            const auto entry = std::find_if(table->second.begin(), table->second.end(),
                                            [&](const opgg::MetaChampion& m) { return m.name == *english; });
            if (entry != table->second.end()) row.meta = *entry;
        }
    }
    if (row.meta) row.detail = L10n::percent(row.meta->winRate, 1, lang);
    return row;
}

std::vector<StripSlot> TovlinModel::liveStripSlots(bool ours, const records::LiveClient::Player& reference,
                                                   const std::optional<records::LiveClient::Player>& opponent) const {
    std::vector<StripSlot> slots;
    const gamedata::GameData& game = gameData();
    for (const records::LiveClient::Player& player : m_liveGame->players()) {
        if ((player.team == reference.team) != ours) continue;
        StripSlot slot;
        slot.id = static_cast<int>(slots.size());
        slot.champion = championIdNamed(player);
        if (const auto* champion = gamedata::championOf(game, slot.champion)) {
            slot.icon = iconOf(game, slot.champion);
            slot.name = champion->name;
        }
        slot.mine = ours && isLocalPlayer(player);
        slot.opponent = !ours && opponent && player == *opponent;
        slot.locked = true;
        slots.push_back(std::move(slot));
    }
    return slots;
}

std::pair<std::vector<StripSlot>, std::vector<StripSlot>> TovlinModel::stripSlots() const {
    const QString& now = phase.get();
    const auto step = phaseStep();
    if (!(step == view::Step::draft || step == view::Step::game || phases::isEndPhase(now))) return {};
    const Match& m = current();
    const gamedata::GameData& game = gameData();

    // The lane opponent: the live one while the own row is seen, else the match's.
    std::optional<records::LiveClient::Player> liveOpponent;
    std::optional<std::int64_t> opponentChampion;
    if (m_liveGame->ownSeen()) {
        if (m_liveGame->me()) {
            const QString lane = league::normalizedPosition(m_liveGame->me()->position.value_or(QString()));
            for (const records::LanePair& pair : records::LiveClient::lanePairs(m_liveGame->players(), *m_liveGame->me()))
                if (pair.lane == lane && pair.theirs) liveOpponent = pair.theirs;
        }
        if (liveOpponent) opponentChampion = championIdNamed(*liveOpponent);
    } else {
        opponentChampion = m.laneOpponent.get();
    }

    auto finish = [&](StripSlot& slot) {
        if (const auto* champion = slot.champion >= 1 ? gamedata::championOf(game, slot.champion) : nullptr) {
            slot.icon = iconOf(game, slot.champion);
            slot.name = champion->name;
        }
        slot.opponent = slot.champion >= 1 && opponentChampion && *opponentChampion == slot.champion;
    };

    std::vector<StripSlot> ours;
    for (const client::ChampSelectSnapshot::Member& member : m.marks->myTeam) {
        StripSlot slot;
        slot.id = static_cast<int>(member.cellId);
        const auto shown = m.marks->allyShown.find(member.cellId);
        slot.champion = shown != m.marks->allyShown.end() ? shown->second.id : 0;
        slot.locked = shown != m.marks->allyShown.end() ? shown->second.locked : true;
        slot.mine = m.marks->myCell == member.cellId;
        finish(slot);
        ours.push_back(std::move(slot));
    }
    std::vector<StripSlot> theirs;
    for (const client::ChampSelectSnapshot::Member& member : m.marks->theirTeam) {
        StripSlot slot;
        slot.id = static_cast<int>(member.cellId);
        slot.champion = member.championId.value_or(0);
        slot.locked = true;
        finish(slot);
        theirs.push_back(std::move(slot));
    }

    const auto anyChampion = [](const std::vector<StripSlot>& side) {
        return std::any_of(side.begin(), side.end(), [](const StripSlot& s) { return s.champion >= 1; });
    };
    if (m_liveGame->me()) {
        if (!anyChampion(ours)) ours = liveStripSlots(true, *m_liveGame->me(), liveOpponent);
        if (!anyChampion(theirs)) theirs = liveStripSlots(false, *m_liveGame->me(), liveOpponent);
    }
    return {std::move(ours), std::move(theirs)};
}

QString TovlinModel::draftLane() const {
    const Match& m = current();
    if (m.myLane != league::lane::all) return m.myLane;
    if (m.blindLane.get()) return *m.blindLane.get();
    return metaLane.get();
}

ChampionRow TovlinModel::markPickRow(ChampionRow row) const {
    if (row.championId < 1) return row;
    const Match& m = current();
    const Match::Marks& marks = m.marks.get();
    const std::int64_t id = row.championId;
    std::optional<L10n::Key> reason;
    if (marks.gone.count(id)) reason = L10n::Key::pickTaken;
    else if (marks.allyPicks.count(id)) reason = L10n::Key::pickAllyIntent;
    else if (marks.taken.count(id)) reason = L10n::Key::pickTaken;
    else {
        std::optional<std::set<std::int64_t>> allowed = m.pickable.get();
        if (!allowed && profile.get()) allowed = profile.get()->owned;
        if (allowed && !allowed->count(id)) reason = L10n::Key::pickUnavailable;
    }
    if (!reason) return row;
    row.taken = true;
    row.reason = L10n::text(*reason, settings().lang());
    return row;
}

std::int64_t TovlinModel::shownSkin(std::int64_t championId, std::optional<std::int64_t> cell,
                                    bool withLivePlayer) const {
    if (withLivePlayer && m_liveGame->me() && m_liveGame->me()->skinID && championIdNamed(*m_liveGame->me()) == championId)
        return *m_liveGame->me()->skinID;
    if (cell) {
        const auto& team = current().marks->myTeam;
        const auto member = std::find_if(team.begin(), team.end(),
                                         [&](const client::ChampSelectSnapshot::Member& t) { return t.cellId == *cell; });
        if (member != team.end() && member->selectedSkinId && *member->selectedSkinId / 1000 == championId)
            return *member->selectedSkinId % 1000;
    }
    if (!withLivePlayer) return 0;
    const settings::FavouriteSkins& favourites = settings().favouriteSkins();
    const auto favourite = favourites.find(QString::number(championId));
    return favourite == favourites.end() ? 0 : favourite->second;
}

std::optional<QString> TovlinModel::masteryBadge(std::int64_t championId) const {
    if (!profile.get()) return std::nullopt;
    const auto& mastery = profile.get()->mastery;
    const auto entry = mastery.find(championId);
    if (entry == mastery.end() || entry->second.points < client::Profile::poolMasteryPoints) return std::nullopt;
    return QStringLiteral("M") + QString::number(entry->second.level);
}

std::int64_t TovlinModel::championIdNamed(const records::LiveClient::Player& player) const {
    return liveChampionId(player, gameData()).value_or(0);
}

bool TovlinModel::isLocalPlayer(const records::LiveClient::Player& player) const {
    if (!m_liveGame->me()) return false;
    const records::LiveClient::Player self = m_liveGame->me()->identity();
    if (!isSamePlayer(player, self)) return false;
    const auto& all = m_liveGame->players();
    return std::count_if(all.begin(), all.end(), [&](const records::LiveClient::Player& p) { return isSamePlayer(p, self); }) ==
           1;
}

}  // namespace tovlin::model
