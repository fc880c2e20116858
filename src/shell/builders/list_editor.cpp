/*
 * Builds the editors of the pick and ban lists and decides what may be added to them. An absent
 * lane means the ban list throughout, both for the saved champions and for the search text.
 * listCanAdd is the shared rule: listCandidates uses it to choose what Return adds, and listEditor
 * to mark finds as refused. banListSection builds its rows first and then hands them to
 * listEditor.
 */
#include "shell/builders/list_editor.h"

#include "foundation/formatters.h"
#include "model/champion_search.h"
#include "model/client_connection.h"
#include "model/gameflow.h"
#include "model/lobby_plan.h"
#include "model/navigation.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/snapshot_assembly.h"
#include "shell/builders/text_checks.h"

#include <algorithm>

namespace tovlin::shell {

using L10n::Key;

namespace {

// A pick list at this size refuses more champions and its editor shows the full text.
constexpr std::size_t pickListLimit = 5;
// Ban-list entries past this many are shown as spares.
constexpr std::size_t banPlaces = 3;
const QString banKey = QStringLiteral("ban");

// A lane without a saved list reads as an empty list, so callers needn't tell the two apart.
std::vector<int> savedList(const model::TovlinModel& model, const std::optional<QString>& lane) {
    if (!lane) return model.settings().banList();
    const settings::PickLists lists = model.settings().pickLists();
    const auto it = lists.find(*lane);
    return it == lists.end() ? std::vector<int>{} : it->second;
}

// An unknown profile or owned set counts as owning the champion, so missing data never blocks an
// addition.
bool owns(const model::TovlinModel& model, std::int64_t championId) {
    const auto& profile = model.gameflow().profile();
    if (!profile || !profile->owned) return true;
    return profile->owned->contains(championId);
}

}  // namespace

bool listOffered(const model::TovlinModel& model, const std::optional<QString>& lane) {
    if (!model.connection().running() || !supported(model)) return false;
    // The remaining checks apply to the lobby step alone; on another page no list can be edited.
    if (model.navigation().shownStep() != view::Step::lobby) return false;
    if (!model.lobbyPlan().planShown()) return false;
    if (!lane) return !model.lobbyPlan().hasSlots();
    const std::vector<QString> lanes = model.lobbyPlan().lobbyLanes();
    return std::find(lanes.begin(), lanes.end(), *lane) != lanes.end();
}

bool listCanAdd(const model::TovlinModel& model, std::int64_t championId, const std::optional<QString>& lane) {
    const std::vector<int> list = savedList(model, lane);
    // A champion already listed is refused on both kinds of list.
    if (std::find(list.begin(), list.end(), championId) != list.end()) return false;
    // The ban list stops here: it has neither a size limit nor an ownership test.
    if (!lane) return true;
    // With 4 saved a fifth owned champion fits; with 5 saved the size test fails.
    return list.size() < pickListLimit && owns(model, championId);
}

ListCandidates listCandidates(const model::TovlinModel& model, const std::optional<QString>& lane) {
    const auto& searches = model.navigation().listSearch();
    const auto it = searches.find(lane.value_or(banKey));
    ListCandidates out;
    out.found = model::searchRows(model, it == searches.end() ? QString() : it->second);
    // The target is the first find that can be added, not simply the first find. If the top result
    // is already listed, Return goes to the next one allowed; if all are refused, there is no
    // target.
    for (const model::ChampionRow& row : out.found)
        if (listCanAdd(model, row.championId, lane)) {
            out.target = row;
            break;
        }
    return out;
}

// The rows must be those of the same list, already complete: their number decides the full text,
// and each remove label is made from the row at the same index.
view::Editor listEditor(const model::TovlinModel& model, const std::optional<QString>& lane,
                        const std::vector<view::Row>& rows) {
    const Lang lang = langOf(model);
    view::Editor editor;
    const auto& searches = model.navigation().listSearch();
    const auto search = searches.find(lane.value_or(banKey));
    const QString typed = search == searches.end() ? QString() : search->second;
    editor.search = wire(typed);
    const QString laneName = lane ? L10n::laneName(*lane, lang) : QString();
    editor.placeholder = lane ? wire(Key::pickListSearchPlaceholder, lang, {laneName})
                              : wire(Key::banListSearchPlaceholder, lang);
    editor.label = lane ? wire(Key::pickListSearchLabel, lang, {laneName}) : wire(Key::banListSearchLabel, lang);

    const ListCandidates candidates = listCandidates(model, lane);
    for (const model::ChampionRow& found : candidates.found) {
        // The last argument is true when the champion can't be added, by the same rule that picks
        // the target.
        view::Row row = snapshotRow(model, found, false, !listCanAdd(model, found.championId, lane));
        // A lane's find is refused when listed or not owned, but faint only when not owned.
        if (lane && !owns(model, found.championId)) {
            row.caption = wire(Key::pickUnavailable, lang);
            row.faint = true;
        }
        editor.found.push_back(std::move(row));
    }
    if (candidates.target) {
        editor.target = candidates.target->championId;
        editor.returnHint = wire(Key::searchReturnHint, lang, {candidates.target->name});
    }
    // A search of blanks alone gives no message, since nothing was really typed.
    if (editor.found.empty() && !trimmedHorizontally(typed).isEmpty()) editor.noMatch = wire(Key::noChampionFound, lang);
    if (lane && rows.size() >= pickListLimit)
        editor.full = wire(Key::pickListFull, lang, {static_cast<int>(pickListLimit)});
    // Both lists can move a champion to the front; single steps up and down are offered for pick
    // lists only.
    editor.moves.push_back({"first", wire(Key::banListMoveFirst, lang)});
    if (lane) {
        editor.moves.push_back({"up", wire(Key::pickListMoveUp, lang)});
        editor.moves.push_back({"down", wire(Key::pickListMoveDown, lang)});
    }
    for (const view::Row& row : rows)
        editor.removes.push_back(wire(lane ? Key::pickListRemove : Key::banListRemove, lang,
                                      {QString::fromStdString(row.name)}));
    return editor;
}

view::List banListSection(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    view::List list;
    list.title = wire(Key::banListTitle, lang);
    const std::vector<model::ChampionRow> saved = model.lobbyPlan().banListRows();
    for (std::size_t i = 0; i < saved.size(); ++i) {
        view::Row row = snapshotRow(model, saved[i], false);
        // Index 0 to 2 get places 1 to 3; from index 3 on a row has no place, is dimmed and
        // explains itself as a spare. The first such row also brings the spare text to the list.
        if (i < banPlaces) {
            row.place = static_cast<std::int64_t>(i + 1);
        } else {
            row.dim = true;
            row.help = wire(dotJoined({saved[i].name, L10n::text(Key::banListSpareHelp, lang)}));
            list.spare = wire(Key::banListSpareHelp, lang);
        }
        list.rows.push_back(std::move(row));
    }
    if (list.rows.empty()) list.empty = wire(Key::banListEmpty, lang);
    list.note = wire(Key::banListHint, lang);
    // Has to follow the loop above, because the editor reads the finished rows.
    list.editor = listEditor(model, std::nullopt, list.rows);

    const std::vector<QString> lanes = model.lobbyPlan().lobbyLanes();
    const settings::PickLists picks = model.settings().pickLists();
    // Looks for a banned champion that is also on the pick list of a lane in this lobby. Pick
    // lists of other lanes don't count, and the first hit in ban-list order gives the only notice.
    for (const int id : model.settings().banList()) {
        const bool onPickList = std::any_of(lanes.begin(), lanes.end(), [&](const QString& lane) {
            const auto it = picks.find(lane);
            return it != picks.end() && std::find(it->second.begin(), it->second.end(), id) != it->second.end();
        });
        if (onPickList) {
            list.notice = wire(Key::banListOnPickList, lang, {model.staticData().championName(id)});
            break;
        }
    }
    return list;
}

}  // namespace tovlin::shell
