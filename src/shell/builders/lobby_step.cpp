/*
 * Assembles the lobby page from the lobby plan, the coach and the current pick. lobbyPage decides
 * by game mode, plan and number of chosen positions which sections appear, and the helpers above
 * it build the pick lists, the meta lists and the recent form. ARAM leaves out the lists, meta,
 * build and form and gets a note instead. Some steps depend on earlier ones: the pending text on
 * whether a build was made, and the full-list message on the finished editors. areaLabel also
 * serves the home page.
 */
#include "shell/builders/lobby_step.h"

#include "coach/challenge_rules.h"
#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/coach.h"
#include "model/gameflow.h"
#include "model/lobby_plan.h"
#include "model/tovlin_model.h"
#include "settings/app_settings.h"
#include "shell/builders/build_card.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/draft_texts.h"
#include "shell/builders/list_editor.h"
#include "shell/builders/shell_texts.h"
#include "shell/builders/snapshot_assembly.h"
#include "shell/builders/swiftplay_section.h"

#include <limits>

namespace tovlin::shell {

using L10n::Key;
using Area = records::Rating::Area;

namespace {


// The index is the lane's place among the lobby lanes, and an index below the number of positions
// counts as chosen. With 2 positions, index 0 is titled as the first, index 1 as the second, and
// index 2 has the bare lane name.
view::List pickListOf(const model::TovlinModel& model, const QString& lane, std::size_t index) {
    const Lang lang = langOf(model);
    const std::size_t chosen = model.lobbyPlan().positions().size();
    const bool isChosen = index < chosen;
    view::List list;
    list.lane = wire(lane);
    const QString name = L10n::laneName(lane, lang);
    list.title = isChosen ? wire(dotJoined({name, L10n::text(index == 0 ? Key::pickListFirstPosition
                                                                         : Key::pickListSecondPosition,
                                                             lang)}))
                          : wire(name);
    const std::vector<model::ChampionRow> saved = model.lobbyPlan().pickList(lane);
    // The lobby's pick marks its row, unless quick play picks for its slots.
    const std::optional<client::MyPick> pick =
        model.lobbyPlan().hasSlots() ? std::nullopt : model.lobbyPlan().lobbyPick();
    for (std::size_t i = 0; i < saved.size(); ++i) {
        view::Row row = pickListRow(model, saved[i], lane, static_cast<int>(i + 1));
        // Champion and position must both match, so a champion saved on two lanes is marked only
        // on the lane it is picked for.
        if (pick && pick->championId == saved[i].championId && pick->position == lane) row.selected = true;
        list.rows.push_back(std::move(row));
    }
    if (list.rows.empty()) list.empty = wire(Key::pickListEmpty, lang);
    // A chosen lane has a note only when its list is empty, repeating that text. Other lanes carry
    // the blind or fill explanation whether or not they have rows.
    if (isChosen) {
        list.note = list.empty;
    } else {
        list.note = wire(model.lobbyPlan().blind() ? Key::pickListBlind : Key::pickListFill, lang);
    }
    // The editor needs the finished rows for its remove labels and its limit.
    list.editor = listEditor(model, lane, list.rows);
    // The lane picker goes to the second list, and only while that lane isn't a chosen position.
    if (!isChosen) list.lanePicker = index == 1;
    // Suggestions appear only for an empty list, and the block is left out when there is nothing
    // to suggest.
    if (list.rows.empty()) {
        const std::vector<model::ChampionRow> usual = model.lobbyPlan().pickListRows(lane);
        if (!usual.empty()) {
            view::Usual block;
            block.title = wire(Key::pickListSuggest, lang);
            for (const model::ChampionRow& row : usual) block.champions.push_back(champOf(model, row.championId));
            list.usual = std::move(block);
        }
    }
    return list;
}

// With a single list the title names no lane; side by side, each title needs its lane to tell the
// two apart.
view::List metaListOf(const model::TovlinModel& model, const QString& lane, bool single) {
    const Lang lang = langOf(model);
    view::List list;
    list.lane = wire(lane);
    list.title = single ? wire(Key::metaTitle, lang) : wire(Key::metaTitleLane, lang, {L10n::laneName(lane, lang)});
    std::vector<model::ChampionRow> rows = model.lobbyPlan().synergyRows(lane);
    // Only ever shortens the list; an unguarded resize would pad a short one with blank rows.
    if (rows.size() > metaListRows) rows.resize(metaListRows);
    for (const model::ChampionRow& row : rows) list.rows.push_back(metaListRow(model, row, lane));
    if (list.rows.empty()) list.note = wire(Key::fetching, lang);
    return list;
}

view::List formList(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    view::List list;
    list.title = wire(Key::myChampionsForm, lang);
    for (const model::ChampionRow& row : model.lobbyPlan().recentChampionRows())
        list.rows.push_back(snapshotRow(model, row, false));
    list.note = wire(Key::lobbyFootnote, lang);
    return list;
}

}  // namespace

QString areaLabel(Area area, Lang lang) {
    switch (area) {
    case Area::laning: return L10n::text(Key::areaLaning, lang);
    case Area::farming: return L10n::text(Key::areaFarming, lang);
    case Area::fighting: return L10n::text(Key::areaFighting, lang);
    case Area::damage: return L10n::text(Key::areaDamage, lang);
    case Area::survival: return L10n::text(Key::areaSurvival, lang);
    case Area::vision: return L10n::text(Key::areaVision, lang);
    case Area::objectives: return L10n::text(Key::areaObjectives, lang);
    }
    // Reached only for a value outside the enumerators; the label is then empty.
    return {};
}

std::optional<QString> lobbyPositionsLine(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    // Quick-play slots come first: their hint replaces the positions even when some are set.
    if (model.lobbyPlan().hasSlots()) return L10n::text(Key::swiftplayHint, lang);
    const std::vector<QString>& positions = model.lobbyPlan().positions();
    // Past this test an empty list of positions can only mean a blind lobby with its plan shown,
    // which the last return relies on.
    if (positions.empty() && !(model.lobbyPlan().blind() && model.lobbyPlan().planShown())) return std::nullopt;
    if (!positions.empty()) {
        QStringList names;
        for (const QString& position : positions) names.append(L10n::laneName(position, lang));
        return L10n::text(Key::lobbyPositions, lang, {L10n::listText(names, lang)});
    }
    return L10n::text(Key::blindNoPosition, lang);
}

std::optional<QString> challengeLine(const model::TovlinModel& model) {
    const std::optional<coach::Challenge> challenge = model.coach().challenge();
    if (!challenge) return std::nullopt;
    const std::vector<bool>& results = model.coach().challengeResults();
    // A decided challenge has no line; it shows only while its outcome is still open.
    if (coach::isDecided(results)) return std::nullopt;
    const Lang lang = langOf(model);
    return dotJoined({L10n::text(Key::challengeTitle, lang), areaLabel(challenge->area, lang),
                      coach::progressText(results, lang)});
}

view::Lobby lobbyPage(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const bool aram = isAram(model);
    const bool planShown = model.lobbyPlan().planShown();
    const std::size_t chosen = model.lobbyPlan().positions().size();
    view::Lobby page;
    page.aram = aram;

    // Lists follow the order of the lobby lanes, because pickListOf reads the chosen positions
    // from the index.
    if (planShown && !aram) {
        const std::vector<QString> lanes = model.lobbyPlan().lobbyLanes();
        for (std::size_t i = 0; i < lanes.size(); ++i) page.lists.push_back(pickListOf(model, lanes[i], i));
    }
    if (!aram) {
        // No position or one gives a single untitled-by-lane list; two positions give one list for
        // each meta lane.
        if (chosen < 2) {
            page.meta.push_back(metaListOf(model, model.gameflow().metaLane(), true));
        } else {
            page.meta.push_back(metaListOf(model, model.gameflow().metaLane(), false));
            page.meta.push_back(metaListOf(model, model.lobbyPlan().secondMetaLane(), false));
        }
        // With the plan shown and no position chosen there is no lane to recommend for, so the
        // list just added is dropped again.
        if (chosen == 0 && planShown) page.meta.clear();
    }
    // Must come before the pending text below, which is set only when no build card came out.
    if (planShown && !aram) page.build = buildCard(model);
    page.title = wire(Key::lobbyTitle, lang);
    page.subtitle = wire(lobbyPositionsLine(model));
    if (!aram && planShown)
        page.hint = wire(model.lobbyPlan().hasSlots() ? Key::pickListSwiftplay : Key::pickListHint, lang);

    // An absent lane asks about the ban list, which has its own conditions.
    if (listOffered(model, std::nullopt)) page.banList = banListSection(model);
    if (!aram) page.form = formList(model);
    if (aram) page.note = wire(Key::aramLobbyNote, lang);
    page.listsTitle = wire(Key::pickListTitle, lang);
    if (lobbyOffered(model)) page.swiftplay = swiftplaySection(model);
    // Covers a pick whose build isn't there yet. A pending line wins over the preview line, and
    // loading is set only if that line exists, a load is running and no message has arrived.
    if (planShown && !aram && model.current().pick.get() && !page.build) {
        const std::optional<view::Line> pending = pendingLine(model);
        page.loading = pending && model.current().loading.get() && !model.current().message->has_value();
        page.pending = pending ? *pending : previewLine(model);
    }
    if (planShown && !aram) page.head = pickHead(model);
    if (breakHintOffered(model)) page.hideBreaks = wire(Key::breakHide, lang);
    // The challenge waits for a known profile, even if the coach already holds one.
    if (model.gameflow().profile()) page.challenge = wire(challengeLine(model));
    page.pickSet = model.current().pick->has_value();
    for (const QString& lane : league::lane::order)
        page.lanes.push_back({wire(lane), wire(shortLaneName(lane, lang))});
    // The first list at its limit lends its text to the page, so two full lists still give one
    // message.
    if (!aram)
        for (const view::List& list : page.lists)
            if (list.editor && list.editor->full) {
                page.listsFull = list.editor->full;
                break;
            }
    return page;
}

}  // namespace tovlin::shell
