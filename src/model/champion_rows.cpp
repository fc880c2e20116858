// The champion rows of the lists and what they show of a champion (name, icon, mastery badge,
// form, the marks of champion select, the shown skin), and the champion and own row of a live
// player.
#include "model/champion_rows.h"

#include "foundation/formatters.h"
#include "foundation/l10n.h"
#include "model/gameflow.h"
#include "model/live_champion.h"
#include "model/live_game.h"
#include "model/live_players.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "scouting/champ_select_choices.h"
#include "settings/app_settings.h"

#include <algorithm>

namespace tovlin::model {

std::optional<QUrl> championIcon(const gamedata::GameData& game, std::int64_t id) {
    if (!gamedata::championOf(game, id)) return std::nullopt;
    return game.championIconURL(static_cast<int>(id));
}

// The common base of the list rows: fields not set here keep their defaults, and recentChampionRow
// and the search build on it.
ChampionRow championRow(const TovlinModel& model, std::int64_t championId) {
    ChampionRow row;
    row.championId = championId;
    row.name = model.staticData().championName(championId);
    row.icon = championIcon(model.gameData(), championId);
    row.mastery = masteryBadge(model, championId);
    return row;
}

// The lane tables are searched by the champion's English name, so a champion missing from the
// static data gets no best lane and no meta row. Its form depends only on the id and is still
// filled in.
ChampionRow recentChampionRow(const TovlinModel& model, std::int64_t championId, const opgg::LaneTables& laneMeta,
                              const std::vector<client::RecentGame>& games) {
    ChampionRow row = championRow(model, championId);
    const Lang lang = model.settings().lang();
    const auto* champion = gamedata::championOf(model.gameData(), championId);
    const std::optional<QString> english = champion ? std::optional(champion->english) : std::nullopt;
    const std::optional<QString> bestLane = english ? scouting::bestByScore(*english, laneMeta) : std::nullopt;

    // The games are newest first: the five newest ranked games are all the row shows.
    std::vector<bool> wins;
    for (const client::RecentGame& game : games) {
        if (game.championId != championId || game.queueId != 420) continue;
        wins.push_back(game.win);
        if (wins.size() == 5) break;
    }
    const std::size_t k = std::min<std::size_t>(5, wins.size());
    row.form.assign(wins.begin(), wins.begin() + static_cast<std::ptrdiff_t>(k));
    // The row shows the form oldest first. Games won, lost, lost from the newest on become lost,
    // lost, won, and the text below counts one win and two losses.
    std::reverse(row.form.begin(), row.form.end());

    QStringList parts;
    if (bestLane) parts << L10n::laneName(*bestLane, lang);
    if (!wins.empty()) {
        const auto won = static_cast<int>(std::count(row.form.begin(), row.form.end(), true));
        parts << L10n::text(L10n::Key::recentRankedForm, lang, {won, static_cast<int>(k) - won});
    }
    // The reason is set even when there is neither a lane nor a game, and is then an empty text
    // rather than none.
    row.reason = parts.join(QStringLiteral(" \u00b7 "));

    if (bestLane) {
        const auto table = laneMeta.find(*bestLane);
        if (table != laneMeta.end()) {
            // Reading the English name is allowed here because a best lane is only found for a
            // champion that has one.
            const auto entry = std::find_if(table->second.begin(), table->second.end(),
                                            [&](const opgg::MetaChampion& m) { return m.name == *english; });
            if (entry != table->second.end()) row.meta = *entry;
        }
    }
    if (row.meta) row.detail = L10n::percent(row.meta->winRate, 1, lang);
    return row;
}

// The first matching mark wins, so a champion that is gone reads as taken even if an ally also
// intends it. Ids below 1 stand for no champion and come back unchanged, as does a row nothing
// speaks against.
ChampionRow markPickRow(const TovlinModel& model, ChampionRow row) {
    if (row.championId < 1) return row;
    const Match& m = model.current();
    const Match::Marks& marks = m.marks.get();
    const std::int64_t id = row.championId;
    std::optional<L10n::Key> reason;
    if (marks.gone.count(id)) reason = L10n::Key::pickTaken;
    else if (marks.allyPicks.count(id)) reason = L10n::Key::pickAllyIntent;
    else if (marks.taken.count(id)) reason = L10n::Key::pickTaken;
    else {
        // The pickable set of champion select goes before the owned champions. With neither known
        // nothing is marked unavailable, but a known empty set marks each champion that reaches
        // this step.
        std::optional<std::set<std::int64_t>> allowed = m.pickable.get();
        if (!allowed && model.gameflow().profile()) allowed = model.gameflow().profile()->owned;
        if (allowed && !allowed->count(id)) reason = L10n::Key::pickUnavailable;
    }
    if (!reason) return row;
    row.taken = true;
    // This replaces a reason the row already had, such as the lane and form text of
    // recentChampionRow.
    row.reason = L10n::text(*reason, model.settings().lang());
    return row;
}

std::int64_t shownSkin(const TovlinModel& model, std::int64_t championId, std::optional<std::int64_t> cell,
                       bool withLivePlayer) {
    const std::optional<records::LiveClient::Player>& me = model.liveGame().me();
    // The live skin counts only while the player is on the asked champion; otherwise the search
    // goes on with the seat.
    if (withLivePlayer && me && me->skinID && championIdNamed(model, *me) == championId) return *me->skinID;
    if (cell) {
        const auto& team = model.current().marks->myTeam;
        const auto member = std::find_if(team.begin(), team.end(),
                                         [&](const client::ChampSelectSnapshot::Member& t) { return t.cellId == *cell; });
        // A selected skin id holds the champion in its thousands and the skin number in the rest:
        // 22005 is skin 5 of champion 22. The division rejects a skin that belongs to another
        // champion than the one asked for.
        if (member != team.end() && member->selectedSkinId && *member->selectedSkinId / 1000 == championId)
            return *member->selectedSkinId % 1000;
    }
    // Without the live player the favourite is left out too, so only a matching seat can give
    // something other than 0.
    if (!withLivePlayer) return 0;
    const settings::FavouriteSkins& favourites = model.settings().favouriteSkins();
    const auto favourite = favourites.find(QString::number(championId));
    return favourite == favourites.end() ? 0 : favourite->second;
}

// The threshold is the one championPool uses for mastered champions, so those it adds also have a
// badge. Level 7 gives "M7".
std::optional<QString> masteryBadge(const TovlinModel& model, std::int64_t championId) {
    if (!model.gameflow().profile()) return std::nullopt;
    const auto& mastery = model.gameflow().profile()->mastery;
    const auto entry = mastery.find(championId);
    if (entry == mastery.end() || entry->second.points < client::Profile::poolMasteryPoints) return std::nullopt;
    return QStringLiteral("M") + QString::number(entry->second.level);
}

std::int64_t championIdNamed(const TovlinModel& model, const records::LiveClient::Player& player) {
    return liveChampionId(player, model.gameData()).value_or(0);
}

bool isLocalPlayer(const TovlinModel& model, const records::LiveClient::Player& player) {
    if (!model.liveGame().me()) return false;
    const records::LiveClient::Player self = model.liveGame().me()->identity();
    if (!isSamePlayer(player, self)) return false;
    const auto& all = model.liveGame().players();
    // A match with the own identity is not enough: if two rows of the list match it, the own row
    // cannot be told apart and neither is taken as the local player. An identity absent from the
    // list gives false as well.
    return std::count_if(all.begin(), all.end(), [&](const records::LiveClient::Player& p) { return isSamePlayer(p, self); }) ==
           1;
}

}  // namespace tovlin::model
