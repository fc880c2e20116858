/*
 * Chooses and orders the counter rows of a champion's matchups, and finds the row of one opponent
 * in the same sources. Neither function keeps state or changes its arguments. The minimum of games
 * applies to the table and not to the chosen row, so an opponent with 12 games can be chosen
 * though the table leaves it out.
 */
#include "model/matchup_table.h"

#include <algorithm>

namespace tovlin::model {

namespace {

constexpr std::int64_t fewestGames = 30;

double columnValue(const league::Counter& row, MatchupTableSort::Column column) {
    if (column == MatchupTableSort::Column::games) return static_cast<double>(row.games);
    // Without the check a row with no games would give 0/0, a NaN, which breaks the strict
    // ordering std::stable_sort requires.
    return row.games > 0 ? static_cast<double>(row.wins) / static_cast<double>(row.games) : 0.0;
}

}  // namespace

std::vector<league::Counter> matchupRows(const league::Build& build, const std::vector<league::Counter>& fetched,
                                         const MatchupTableSort& sort) {
    std::vector<league::Counter> source = fetched;
    if (source.empty()) {
        source = build.counters;
        source.insert(source.end(), build.easyMatchups.begin(), build.easyMatchups.end());
    }
    std::vector<league::Counter> rows;
    for (league::Counter& row : source) {
        if (row.games >= fewestGames) rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const league::Counter& a, const league::Counter& b) {
        const double va = columnValue(a, sort.column);
        const double vb = columnValue(b, sort.column);
        if (va != vb) return sort.descending ? va > vb : va < vb;
        // Ties ignore the sort direction: two rows at 0.5 with 80 and 40 games keep that order
        // both ways.
        if (a.games != b.games) return a.games > b.games;
        return a.championId < b.championId;
    });
    return rows;
}

std::optional<league::Counter> chosenRow(const league::Build& build, std::optional<std::int64_t> opponent,
                                         const std::vector<league::Counter>& fetched) {
    if (!opponent) {
        const league::Counter* most = nullptr;
        for (const auto* list : {&build.counters, &build.easyMatchups}) {
            for (const league::Counter& row : *list) {
                if (!most || row.games > most->games) most = &row;
            }
        }
        if (!most) return std::nullopt;
        // Just the id is taken, so the search below can still prefer a fetched row for this
        // champion.
        opponent = most->championId;
    }
    for (const auto* list : {&fetched, &build.counters, &build.easyMatchups}) {
        const auto found = std::find_if(list->begin(), list->end(),
                                        [&](const league::Counter& row) { return row.championId == *opponent; });
        if (found != list->end()) return *found;
    }
    return std::nullopt;
}

}  // namespace tovlin::model
