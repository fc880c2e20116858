// The fixed list orderings the user sees. All are stable: equal keys keep their input order.
#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace tovlin::order {

// Meta champions of one lane: `rank` ascending.
template <class T>
void byRank(std::vector<T>& list) {
    std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) { return a.rank < b.rank; });
}

// Ban rows: `tier` ascending, then `rank` ascending.
template <class T>
void byTierThenRank(std::vector<T>& list) {
    std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) {
        return a.tier != b.tier ? a.tier < b.tier : a.rank < b.rank;
    });
}

// (lane, meta entry) pairs: the entry's `pickRate` descending.
template <class Lane, class T>
void byPickRateDescending(std::vector<std::pair<Lane, T>>& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.second.pickRate > b.second.pickRate; });
}

// Rune styles (id, name): id ascending.
template <class Id, class Name>
void byStyleId(std::vector<std::pair<Id, Name>>& list) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

// Kept games: `played` (optional date) descending; undated games come last.
template <class T>
void byPlayedNewestFirst(std::vector<T>& list) {
    std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) {
        if (!a.played) return false;
        if (!b.played) return true;
        return *b.played < *a.played;
    });
}

// Members of one side of a champion select: `cellId` ascending.
template <class T>
void byCellId(std::vector<T>& list) {
    std::stable_sort(list.begin(), list.end(), [](const T& a, const T& b) { return a.cellId < b.cellId; });
}

}  // namespace tovlin::order
