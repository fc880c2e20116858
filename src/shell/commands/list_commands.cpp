// The list command: edits of a lane's pick list or of the ban list, from the lobby plan's
// editor (every edit) or from the champions page (adding a named champion and removing).
#include "model/champion_page.h"
#include "model/gameflow.h"
#include "model/navigation.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "model/lobby_plan.h"
#include "scouting/champ_select_choices.h"
#include "settings/app_settings.h"
#include "shell/builders/list_editor.h"
#include "shell/commands/page_commands.h"
#include "shell/builders/snapshot_assembly.h"

#include <algorithm>
#include <set>

namespace tovlin::shell::dispatch {

namespace {

const QString banKey = QStringLiteral("ban");

// The champion the champions page shows: the chosen one, else the pick's, else the first by name.
std::optional<std::int64_t> shownChampion(const model::TovlinModel& m) {
    if (const auto& chosen = m.championPage().chosen()) return chosen;
    if (const auto& pick = m.current().pick.get(); pick && pick->championId > 0) return pick->championId;
    const std::vector<int>& byName = m.gameData().byName;
    if (!byName.empty()) return byName.front();
    return std::nullopt;
}

// The lanes whose pick lists the champions page edits: the browser's lane; in the table view
// that lane, or the lobby's meta lane without one; and, outside ARAM, the shown champion's lane
// (the chosen role, else the browser's lane, when the champion has it; else its first lane).
std::set<QString> championsListLanes(const model::TovlinModel& m) {
    std::set<QString> lanes;
    const model::ChampionBrowse& browse = m.championPage().browse();
    const std::optional<QString>& browsed = browse.position;
    if (browsed) lanes.insert(*browsed);
    if (browse.table) lanes.insert(browsed.value_or(m.gameflow().metaLane()));
    if (m.championPage().aram()) return lanes;
    const std::optional<std::int64_t> shown = shownChampion(m);
    if (!shown) return lanes;
    const auto entries = m.staticData().championMetaLanes(*shown);
    if (entries.empty()) return lanes;
    const std::optional<QString> wanted = m.championPage().role() ? m.championPage().role() : browsed;
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return wanted && e.first == *wanted; });
    lanes.insert(entry != entries.end() ? entry->first : entries.front().first);
    return lanes;
}

std::vector<std::int64_t> widened(const std::vector<int>& list) { return {list.begin(), list.end()}; }

// The champion may be added to the list now: not on it, and for a pick list room for it and
// owned when ownership is known.
bool listAccepts(const model::TovlinModel& m, std::int64_t champion, const std::optional<QString>& lane,
                 const std::vector<int>& list) {
    if (!lane) return std::find(list.begin(), list.end(), champion) == list.end();
    const auto& profile = m.gameflow().profile();
    return scouting::isFreeSlot(champion, widened(list), profile ? profile->owned : std::nullopt);
}

// The editor's Return target: the first of at most eight search results that may be added.
std::optional<std::int64_t> listTarget(const model::TovlinModel& m, const std::optional<QString>& lane,
                                       const std::vector<int>& list) {
    const auto search = m.navigation().listSearch().find(lane.value_or(banKey));
    const QString text = search == m.navigation().listSearch().end() ? QString() : search->second.trimmed();
    if (text.isEmpty()) return std::nullopt;
    const std::vector<int> found = m.staticData().championIdsMatching(text);
    const std::size_t shown = std::min<std::size_t>(found.size(), 8);
    for (std::size_t i = 0; i < shown; ++i)
        if (listAccepts(m, found[i], lane, list)) return found[i];
    return std::nullopt;
}

std::vector<int> listOf(const model::TovlinModel& m, const std::optional<QString>& lane) {
    if (!lane) return m.settings().banList();
    const settings::PickLists& lists = m.settings().pickLists();
    const auto found = lists.find(*lane);
    return found == lists.end() ? std::vector<int>{} : found->second;
}

void forgetSearch(model::TovlinModel& m, const QString& key) { m.navigation().clearListSearch(key); }

}  // namespace

Refusal handle(const commands::List& c, model::TovlinModel& m) {
    const std::optional<QString>& lane = c.lane;
    const bool fromLobby = listOffered(m, lane);
    const bool fromChampions = pageOffered(m, view::Page::champions) && lane &&
                               championsListLanes(m).contains(*lane);
    if (!fromLobby && !fromChampions) return notOffered(c);
    if (!fromLobby) {
        const auto* add = std::get_if<list::Add>(&c.edit);
        const bool allowed = std::holds_alternative<list::Remove>(c.edit) || (add && add->champion);
        if (!allowed) return notOffered(c);
    }
    const std::vector<int> list = listOf(m, lane);
    const QString key = lane.value_or(banKey);
    const auto place = [&list](std::int64_t champion) -> std::optional<int> {
        const auto at = std::find(list.begin(), list.end(), champion);
        if (at == list.end()) return std::nullopt;
        return static_cast<int>(at - list.begin());
    };

    if (const auto* search = std::get_if<list::Search>(&c.edit)) {
        m.navigation().setListSearch(key, search->text);
        return std::nullopt;
    }
    if (const auto* move = std::get_if<list::Move>(&c.edit)) {
        const std::optional<int> at = place(move->champion);
        if (!at) return QStringLiteral("list: not on the list");
        if (!lane) {
            if (move->direction != list::Direction::first || *at == 0) return QStringLiteral("list: cannot move there");
            m.lobbyPlan().moveBanListFirst(move->champion);
            return std::nullopt;
        }
        const int target = move->direction == list::Direction::first ? 0
                           : move->direction == list::Direction::up  ? *at - 1
                                                                     : *at + 1;
        if (target == *at || target < 0 || target >= static_cast<int>(list.size()))
            return QStringLiteral("list: cannot move there");
        m.lobbyPlan().savePickList(move->champion, *lane, target);
        return std::nullopt;
    }
    if (const auto* add = std::get_if<list::Add>(&c.edit)) {
        const std::optional<std::int64_t> champion = add->champion ? add->champion : listTarget(m, lane, list);
        if (!champion) return QStringLiteral("list: nothing to add");
        if (!isKnownChampion(m, *champion)) return QStringLiteral("list: unknown champion");
        if (!listAccepts(m, *champion, lane, list)) return QStringLiteral("list: already on the list, full or not owned");
        if (lane) {
            m.lobbyPlan().updatePickList(*champion, *lane, true);
        } else {
            m.lobbyPlan().setBanListed(*champion, true);
        }
        forgetSearch(m, key);
        return std::nullopt;
    }
    const auto& remove = std::get<list::Remove>(c.edit);
    if (!place(remove.champion)) return QStringLiteral("list: not on the list");
    if (lane) {
        m.lobbyPlan().updatePickList(remove.champion, *lane, false);
    } else {
        m.lobbyPlan().setBanListed(remove.champion, false);
    }
    return std::nullopt;
}

}  // namespace tovlin::shell::dispatch
