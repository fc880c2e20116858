/*
 * Builds the champion table of one lane from the static meta data, or the player's own pool of
 * that lane. metaTable picks the lane, filters and sorts the rows, and decides which heads to
 * show; tableGroup and tableRow then format what is left. Sorting comes before grouping, because
 * the tier groups are cut from the sorted rows and keep their order. The browse state supplies
 * lane, classes, sort, direction and source for the whole table.
 */
#include "shell/builders/meta_table.h"

#include "foundation/formatters.h"
#include "model/champion_page.h"
#include "model/champion_rows.h"
#include "model/gameflow.h"
#include "model/static_data.h"
#include "model/tovlin_model.h"
#include "opgg/build_ops.h"
#include "records/match_summaries.h"
#include "shell/builders/build_card.h"
#include "shell/builders/champion_list.h"
#include "shell/builders/champion_rows.h"
#include "shell/builders/list_toggle.h"
#include "shell/builders/personal_pool.h"
#include "shell/builders/rate_bars.h"
#include "shell/builders/shell_texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <set>

namespace tovlin::shell {

using L10n::Key;
using Sort = model::ChampionBrowse::Sort;

namespace {

// One column of the head. The word is the key sent to the view and is used only when the column
// has a sort.
struct TableColumn {
    std::optional<Key> title;  // none: "#"
    std::optional<Sort> sort;  // none: not sortable
    const char* word;
};
constexpr std::array<TableColumn, 9> tableColumns{{{std::nullopt, std::nullopt, ""},
                                                   {Key::champTableChampion, std::nullopt, ""},
                                                   {Key::colTier, Sort::tier, "tier"},
                                                   {Key::colWinRate, Sort::win, "win"},
                                                   {Key::colPickRate, Sort::pick, "pick"},
                                                   {Key::colBanRate, Sort::ban, "ban"},
                                                   {Key::masteryLevel, std::nullopt, ""},
                                                   {Key::statGames, Sort::games, "games"},
                                                   {Key::champTableMoved, Sort::moved, "moved"}}};
// Position of the mastery column in tableColumns, counted from 0; it must move along when columns
// are added or reordered before it.
constexpr std::size_t masteryColumn = 6;

// One number per row for which larger means earlier in the default direction, so a single
// comparison serves all sorts.
double sortKey(const opgg::MetaChampion& meta, Sort sort) {
    switch (sort) {
    // Negated because a low tier and a low rank are the better ones. Tier 1 rank 3 gives -10003
    // and tier 2 rank 1 gives -20001, so tier decides first as long as ranks stay below 10000.
    case Sort::tier: return -static_cast<double>(meta.tier * 10000 + meta.rank);
    case Sort::win: return meta.winRate;
    case Sort::pick: return meta.pickRate;
    case Sort::ban: return meta.banRate;
    case Sort::games: return static_cast<double>(meta.games);
    case Sort::moved: return static_cast<double>(meta.rankPrevPatch ? *meta.rankPrevPatch - meta.rank : 0);
    }
    return 0;
}

// Places gained since the previous patch: from rank 12 to rank 8 is 4, the other way round -4.
// Without a previous rank it is 0, which reads as unmoved.
std::int64_t movedPlaces(const opgg::MetaChampion& meta) {
    return meta.rankPrevPatch ? *meta.rankPrevPatch - meta.rank : 0;
}

// Without a loaded profile no champion has a badge, so the mastery column can be missing until the
// profile arrives.
bool hasMasteryBadge(const model::TovlinModel& model, std::int64_t id) {
    const std::optional<client::Profile>& profile = model.gameflow().profile();
    if (!profile) return false;
    const auto entry = profile->mastery.find(id);
    return entry != profile->mastery.end() && entry->second.points >= client::Profile::poolMasteryPoints;
}

// Passes the browser's class filter. The search text of the list views does not apply: the
// table has no search field, so a text typed there would empty it with no way to see why.
struct TableFilter {
    const model::TovlinModel& model;
    const std::set<QString>& roles;

    bool passes(std::int64_t id) const {
        // No chosen class lets everything through; otherwise one matching tag is enough.
        if (roles.empty()) return true;
        const std::vector<QString> tags = model.staticData().championTags(id);
        return std::any_of(tags.begin(), tags.end(), [&](const QString& tag) { return roles.contains(tag); });
    }
};

view::MetaTable::Row tableRow(const model::TovlinModel& model, std::int64_t id, const opgg::MetaChampion& meta,
                              const QString& lane) {
    const Lang lang = langOf(model);
    view::MetaTable::Row row;
    row.rank = meta.rank;
    row.champion = champOf(model, id);
    QStringList classes;
    for (const QString& tag : model.staticData().championTags(id)) classes.push_back(L10n::className(tag, lang));
    row.classes = wire(classes.join(QStringLiteral(" · ")));
    row.tier = meta.tier;
    row.tierText = tierShortText(meta.tier, lang);
    row.win = wire(L10n::percent(meta.winRate, 1, lang));
    row.tone = toneWord(opgg::Sample::rated(meta.games, meta.winRate));
    row.winBar = winRateBar(meta.winRate);
    row.pick = wire(L10n::percent(meta.pickRate, 1, lang));
    row.pickBar = pickRateBar(meta.pickRate);
    // The bar that goes with this text is full at a ban rate of 20%: 0.05 fills 0.25, 0.3 is
    // capped at 1, and a positive infinite rate is drawn full. The result is rounded to four
    // decimals.
    row.ban = wire(L10n::percent(meta.banRate, 1, lang));
    // Capped at a full bar only; a rate that is not a number fills nothing.
    row.banBar = std::isfinite(meta.banRate) ? std::round(std::min(meta.banRate / 0.2, 1.0) * 10000.0) / 10000.0
                                              : (meta.banRate > 0 ? 1.0 : 0.0);
    row.games = wire(L10n::number(meta.games, lang));
    const std::int64_t moved = movedPlaces(meta);
    if (moved > 0) {
        row.moved = "▲" + std::to_string(moved);
        row.movedTint = view::Tint::signal;
    } else if (moved < 0) {
        // The arrow already tells the direction, so the number is shown without its minus sign.
        row.moved = "▼" + std::to_string(-moved);
        row.movedTint = view::Tint::alert;
    } else {
        row.moved = "–";
        row.movedTint = view::Tint::quiet;
    }
    row.chosen = model.championPage().chosen() == id;
    row.mastery = wire(model::masteryBadge(model, id));
    row.menu = listToggle(model, id, lane, true);
    return row;
}

// A group without a tier keeps its title unset; that form holds the whole table when it is sorted
// by another column.
view::MetaTable::Group tableGroup(const model::TovlinModel& model, std::optional<std::int64_t> tier,
                                  const std::vector<MetaTableEntry>& rows, const QString& lane) {
    view::MetaTable::Group group;
    for (const auto& [id, meta] : rows) group.rows.push_back(tableRow(model, id, meta, lane));
    if (tier) {
        group.tier = *tier;
        // The row count is used twice, to choose the singular or plural text and as the number
        // inside it.
        group.title = wire(L10n::byCount(Key::champGroupHeader, static_cast<qint64>(rows.size())), langOf(model),
                           {tierLongText(*tier, langOf(model)), static_cast<qint64>(rows.size())});
    }
    return group;
}

}  // namespace

std::vector<MetaTableEntry> sortedMetaRows(std::vector<MetaTableEntry> rows, Sort sort, bool largestFirst) {
    // Rows without a finite key are moved behind the others first. A key that is not a number
    // would break the strict ordering std::sort requires.
    const auto unknown = std::stable_partition(rows.begin(), rows.end(),
                                               [&](const MetaTableEntry& row) { return std::isfinite(sortKey(row.second, sort)); });
    // Champion ids settle equal ranks, so the order does not depend on how the rows came in.
    const auto byPlace = [](const MetaTableEntry& a, const MetaTableEntry& b) {
        return a.second.rank != b.second.rank ? a.second.rank < b.second.rank : a.first < b.first;
    };
    std::sort(rows.begin(), unknown, [&](const MetaTableEntry& a, const MetaTableEntry& b) {
        const double ka = sortKey(a.second, sort);
        const double kb = sortKey(b.second, sort);
        if (ka != kb) return ka > kb;
        return byPlace(a, b);
    });
    std::sort(unknown, rows.end(), byPlace);
    // Only the finite part is turned round, ties included: two equal win rates at ranks 4 and 9
    // then show 9 before 4. The tail stays at the end, by place.
    if (!largestFirst) std::reverse(rows.begin(), unknown);
    return rows;
}

view::MetaTable metaTable(const model::TovlinModel& model) {
    const Lang lang = langOf(model);
    const model::ChampionBrowse& browse = model.championPage().browse();
    // A lane chosen in the browser wins over the one the game flow suggests.
    const QString lane = browse.position.value_or(model.gameflow().metaLane());
    const TableFilter filter{model, browse.roles};

    std::vector<MetaTableEntry> rows;
    // Entries filed under another lane are dropped, then the class filter applies.
    for (const auto& [id, entry] : model.staticData().metaByChampion(lane))
        if (entry.first == lane && filter.passes(id)) rows.emplace_back(id, entry.second);
    rows = sortedMetaRows(std::move(rows), browse.sort, browse.largestFirst);

    std::vector<records::MatchStats::Tiered> own;
    for (records::MatchStats::Tiered& tiered : records::MatchStats::champions(model.recentGames(), lane))
        if (filter.passes(tiered.champion.id)) own.push_back(std::move(tiered));

    // One badge among the filtered rows is enough to show the mastery column; with none the column
    // would be empty from top to bottom.
    const bool anyMastery =
        std::any_of(rows.begin(), rows.end(), [&](const MetaTableEntry& row) { return hasMasteryBadge(model, row.first); });

    view::MetaTable table;
    table.lane = wire(lane);
    for (std::size_t i = 0; i < tableColumns.size(); ++i) {
        if (i == masteryColumn && !anyMastery) continue;
        const TableColumn& column = tableColumns[i];
        view::MetaTable::Head head;
        head.title = column.title ? wire(*column.title, lang) : std::string("#");
        // A column without a sort compares unequal to every sort, so only a sortable head can get
        // the arrow.
        head.sorted = column.sort == browse.sort;
        if (head.sorted) head.title += browse.largestFirst ? " ↓" : " ↑";
        if (column.sort) head.key = column.word;
        if (column.sort == Sort::win) head.help = wire(winToneHelp(lang));
        table.heads.push_back(std::move(head));
    }
    // The title counts the champions of the source on show, after the class filter.
    const std::size_t counted = browse.mine ? own.size() : rows.size();
    table.title = wire(dotJoined({L10n::laneName(lane, lang), L10n::text(L10n::byCount(Key::champCount, static_cast<qint64>(counted)), lang, {static_cast<qint64>(counted)})}));
    table.sources = {{"meta", wire(Key::meta, lang)}, {"mine", wire(Key::champSourceMine, lang)}};
    table.source = browse.mine ? "mine" : "meta";
    // The player's pool replaces the groups, so the fields set further down keep their defaults
    // here.
    if (browse.mine) {
        table.mine = personalPool(model, own, lane);
        return table;
    }

    // Groups run from tier 0 to tier 5 in either direction; the direction shows in the rows within
    // a group. Tiers without rows get no group.
    if (browse.sort == Sort::tier) {
        for (std::int64_t tier = 0; tier <= 5; ++tier) {
            std::vector<MetaTableEntry> ofTier;
            std::copy_if(rows.begin(), rows.end(), std::back_inserter(ofTier),
                         [&](const MetaTableEntry& row) { return row.second.tier == tier; });
            if (!ofTier.empty()) table.groups.push_back(tableGroup(model, tier, ofTier, lane));
        }
    } else {
        table.groups.push_back(tableGroup(model, std::nullopt, rows, lane));
    }
    table.movedHelp = wire(Key::champTableMovedHelp, lang);
    table.noMastery = !anyMastery;
    return table;
}

}  // namespace tovlin::shell
