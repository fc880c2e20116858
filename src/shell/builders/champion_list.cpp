/*
 * Builds the whole browser from the page's browse state, the search text and the meta entries of
 * the chosen position. The model divides the champions into sections and a rare group, and this
 * code turns both into rows through the same path, so marks, rates and ownership read alike
 * everywhere. The filter, grouping and view choices are sent along with the current selection as
 * string keys. Row texts and icons come from static memos, which ties the code to the main thread.
 */
#include "shell/builders/champion_list.h"

#include "foundation/formatters.h"
#include "league/lane_names.h"
#include "model/champion_browser.h"
#include "model/champion_page.h"
#include "model/champion_rows.h"
#include "model/gameflow.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "scouting/champ_select_choices.h"
#include "settings/app_settings.h"
#include "shell/builders/champion_icons.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/list_toggle.h"
#include "shell/builders/meta_table.h"
#include "shell/builders/rate_bars.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace tovlin::shell {

using L10n::Key;
using Grouping = model::ChampionBrowse::Grouping;
using Verdict = scouting::ChampSelect::Verdict;

namespace {

// The class filters, keyed by the English class tags of the static data.
const std::array<QString, 6> classTags{QStringLiteral("Assassin"), QStringLiteral("Fighter"), QStringLiteral("Mage"),
                                       QStringLiteral("Marksman"), QStringLiteral("Support"), QStringLiteral("Tank")};

// The key is the word the view gets both for the choice and for the current group, so the two
// match as long as both come from this table.
struct GroupChoice {
    Grouping grouping;
    const char* key;
    Key title;
};
constexpr std::array<GroupChoice, 4> groupChoices{{{Grouping::name, "name", Key::champGroupNone},
                                                   {Grouping::tier, "tier", Key::champGroupTier},
                                                   {Grouping::position, "position", Key::champGroupPosition},
                                                   {Grouping::role, "role", Key::champGroupClass}}};

std::string groupKey(Grouping grouping) {
    for (const GroupChoice& choice : groupChoices)
        if (choice.grouping == grouping) return choice.key;
    // A grouping without an entry in the table falls back to a key that the view does have.
    return "name";
}

// The map's value is itself a pair, whose second half is the meta champion; the first half is
// dropped here.
std::optional<opgg::MetaChampion> metaOf(const model::MetaByChampion& meta, std::int64_t id) {
    const auto it = meta.find(id);
    if (it == meta.end()) return std::nullopt;
    return it->second.second;
}

// What a row shows of its meta entry, made again only when the entry or the language changes:
// the list is built at up to four snapshots a second over every champion.
struct MetaTexts {
    std::string tierText;
    std::string win;
    std::string tone;
    std::string pick;
};

// Holds one entry per champion, so a change of position overwrites the texts when its numbers
// differ. The returned reference survives insertions of other champions, as an unordered_map does
// not move its elements, but a later call for the same champion may change what it refers to.
const MetaTexts& metaTexts(std::int64_t championId, const opgg::MetaChampion& meta, Lang lang) {
    struct Made {
        opgg::MetaChampion meta;
        Lang lang = Lang::en;
        MetaTexts texts;
    };
    static std::unordered_map<std::int64_t, Made> made;  // main thread only, like every builder
    const auto [at, added] = made.try_emplace(championId);
    Made& entry = at->second;
    // A new entry must be filled even if its default values happen to equal the given meta and
    // language, hence the test of added first.
    if (added || entry.lang != lang || !(entry.meta == meta)) {
        entry.meta = meta;
        entry.lang = lang;
        entry.texts = {tierShortText(meta.tier, lang), wire(L10n::percent(meta.winRate, 1, lang)),
                       toneWord(opgg::Sample::rated(meta.games, meta.winRate)),
                       wire(Key::pickRateShort, lang, {L10n::percent(meta.pickRate, 1, lang)})};
    }
    return entry.texts;
}

// The rows of the ids; in grid view each with its hover card's games count and win bar.
std::vector<view::ChampRow> rowsOf(const model::TovlinModel& model, const std::vector<std::int64_t>& ids,
                                   const model::MetaByChampion& meta, const std::set<std::int64_t>& suggested,
                                   bool grid) {
    std::vector<view::ChampRow> rows;
    rows.reserve(ids.size());
    for (const std::int64_t id : ids) {
        // The entry is looked up here as well because cardGames takes the whole pair, while
        // champRow gets just its meta half.
        const auto entry = meta.find(id);
        view::ChampRow row = champRow(model, id, metaOf(meta, id), suggested);
        // A champion without a meta entry still gets its row, without the games count and bar.
        if (grid && entry != meta.end()) {
            row.games = cardGames(model, entry->second);
            row.cardBar = winRateBar(entry->second.second.winRate);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::string tierShortText(std::int64_t tier, Lang lang) {
    return tier == 0 ? wire(Key::tierZero, lang) : wire(Key::tierShort, lang, {tier});
}

QString tierLongText(std::int64_t tier, Lang lang) {
    return tier == 0 ? L10n::text(Key::tierZero, lang) : L10n::text(Key::tierLong, lang, {tier});
}

std::string cardGames(const model::TovlinModel& model, const MetaEntry& entry) {
    const Lang lang = langOf(model);
    return wire(L10n::number(entry.second.games, lang) + QLatin1Char(' ') + L10n::text(Key::games, lang));
}

// Without meta the row keeps its name, icon, ownership and mastery but has no tier or rates. The
// position is read from the browse state, so the meta passed in should be the entry for that same
// position.
view::ChampRow champRow(const model::TovlinModel& model, std::int64_t championId,
                        const std::optional<opgg::MetaChampion>& meta, const std::set<std::int64_t>& suggested) {
    const Lang lang = langOf(model);
    const std::optional<QString>& position = model.championPage().browse().position;
    view::ChampRow row;
    row.id = championId;
    row.name = wire(model.staticData().championName(championId));
    row.icon = championIconText(model, championId);
    const std::optional<client::Profile>& profile = model.gameflow().profile();
    // Only a profile with a known owned set that lacks the champion makes it not owned. While the
    // profile or its set is missing, each champion counts as owned, so the list does not mark
    // everything as unavailable.
    row.owned = !(profile && profile->owned && !profile->owned->contains(championId));
    row.chosen = model.championPage().chosen() == championId;
    row.mastery = wire(model::masteryBadge(model, championId));
    if (meta) {
        const MetaTexts& texts = metaTexts(championId, *meta, lang);
        row.tier = meta->tier;
        row.tierText = texts.tierText;
        row.win = texts.win;
        row.tone = texts.tone;
        row.pick = texts.pick;
        // The inline bar needs a chosen position; over all positions the row shows the rate as
        // text only.
        if (position) row.bar = winRateBar(meta->winRate);
    }
    bool verdictMark = false;
    // The warning is for champions in the player's own list for this lane, so it needs a position
    // and a meta entry. Other champions with a weak rate get no mark.
    if (position && meta) {
        const settings::ChampionList& list = settings::laneList(model.settings().pickLists(), *position);
        if (std::find(list.begin(), list.end(), championId) != list.end()) {
            const std::optional<Verdict> verdict = scouting::ChampSelect::verdict(meta);
            // Other verdicts, or none, leave the mark free for the suggestion below.
            if (verdict == Verdict::fell || verdict == Verdict::weak) {
                row.mark = wire(verdict == Verdict::fell ? Key::rateFell : Key::rateWeak, lang);
                row.markTint = view::Tint::alert;
                verdictMark = true;
            }
        }
    }
    // A row has room for one mark, and the warning wins: a suggested champion whose rate fell
    // shows the alert and not the hint to learn it.
    if (!verdictMark && suggested.contains(championId)) {
        row.mark = wire(Key::poolLearn, lang);
        row.markTint = view::Tint::lumen;
    }
    row.menu = listToggle(model, championId, position, true);
    return row;
}

view::ChampionList championList(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const model::ChampionBrowse& browse = model.championPage().browse();
    const QString& search = model.championPage().search();
    // The sections, rows and games counts below all use this one map, so they agree on the
    // position.
    const model::MetaByChampion meta = model.staticData().metaByChampion(browse.position);
    const model::ChampionBrowse::Divided divided = model::championBrowserGroups(model, search, meta);
    // Stays empty without a position, as the suggestions are those of a lane; no row then gets the
    // hint to learn it.
    std::set<std::int64_t> suggested;
    if (browse.position)
        for (const auto& [row, entry] : model.staticData().laneMetaRows(*browse.position))
            suggested.insert(row.championId);

    view::ChampionList list;
    list.search = wire(search);
    list.searchHint = wire(Key::champSearch, lang);
    list.positions.push_back({"all", wire(Key::filterAll, lang)});
    for (const QString& lane : league::lane::order) list.positions.push_back({wire(lane), wire(L10n::laneName(lane, lang))});
    // Must equal the key of the first entry pushed above, or the view finds no current position.
    list.position = browse.position ? wire(*browse.position) : std::string("all");
    list.filtersTitle = wire(Key::champFilters, lang);
    for (const QString& tag : classTags)
        list.classes.push_back({wire(tag), wire(L10n::className(tag, lang)), browse.roles.contains(tag)});
    // Counts the selected classes, not the champions that pass them.
    list.filterCount = static_cast<std::int64_t>(browse.roles.size());
    list.clear = wire(Key::champFiltersClear, lang);
    list.groupTitle = wire(Key::champGroupBy, lang);
    for (const GroupChoice& choice : groupChoices) list.groups.push_back({choice.key, wire(choice.title, lang)});
    // A grouping the player chose wins. Without one the key is tier for a chosen position and name
    // for all positions.
    list.group = browse.grouping ? groupKey(*browse.grouping) : std::string(browse.position ? "tier" : "name");
    list.views = {{"list", wire(Key::champListView, lang)},
                  {"grid", wire(Key::champGridView, lang)},
                  {"table", wire(Key::champTableView, lang)}};
    // Table is tested first, so with both flags set the view is the table; the cells flag below
    // follows the same order.
    list.view = browse.table ? "table" : browse.grid ? "grid" : "list";

    // A champion can stand in several sections, so the ids go through a set: sections of 3 and 2
    // champions that share one give a count of 4. The rare champions are not part of it.
    std::set<std::int64_t> counted;
    for (const auto& section : divided.sections) counted.insert(section.ids.begin(), section.ids.end());
    list.count = wire(L10n::byCount(Key::champCount, static_cast<qint64>(counted.size())), lang,
                      {static_cast<qint64>(counted.size())});
    list.searchHelp = wire(Key::champSearchHelp, lang);

    // Without the champion data every view is empty: the list says why.
    const bool noData = model.staticData().gameDataFailed();
    if (browse.table) {
        // The table is built only in its own view; the sections below are built regardless.
        list.table = metaTable(model);
        if (noData) list.table->empty = wire(Key::staticDataFailed, lang);
    }
    // The sections stand in every view: a narrow window shows no table, and its search
    // results and arrow keys go through them.
    const bool cells = browse.grid && !browse.table;
    for (const auto& section : divided.sections) {
        view::ChampSection shown;
        shown.title = wire(section.title);
        // Only sections that carry a tier pass it on.
        if (section.tier) shown.tier = *section.tier;
        shown.rows = rowsOf(model, section.ids, meta, suggested, cells);
        list.sections.push_back(std::move(shown));
    }
    if (counted.empty() &&
        std::all_of(divided.sections.begin(), divided.sections.end(), [](const auto& s) { return s.ids.empty(); }))
        list.empty = wire(noData ? Key::staticDataFailed : Key::noChampionFound, lang);
    // The footer exists only when there are rare champions. It carries either their rows or the
    // text of the button that shows them, never both.
    if (!divided.rare.empty()) {
        view::Rare rare;
        rare.text = wire(L10n::byCount(Key::champRareFooter, static_cast<qint64>(divided.rare.size())), lang,
                         {static_cast<qint64>(divided.rare.size())});
        if (browse.showRare)
            rare.rows = rowsOf(model, divided.rare, meta, suggested, cells);
        else
            rare.show = wire(Key::champShowRare, lang);
        list.rare = std::move(rare);
    }
    // These two captions belong to the hover cards, so list and table view go without them.
    if (cells) {
        list.cardWin = wire(Key::colWinRate, lang);
        list.notOwned = wire(Key::pickUnavailable, lang);
    }
    return list;
}

}  // namespace tovlin::shell
