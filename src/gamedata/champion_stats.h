// A champion's base stats by name ("armor", "hpperlevel"), kept sorted by name in one block
// rather than a tree node per stat.
#pragma once

#include <QString>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tovlin::gamedata {

class ChampionStats {
public:
    using value_type = std::pair<QString, double>;
    using const_iterator = std::vector<value_type>::const_iterator;

    ChampionStats() = default;
    // As a map made from the list: sorted by name, the first of a repeated name kept.
    ChampionStats(std::initializer_list<value_type> entries) : m_entries(entries) { sortByName(); }

    [[nodiscard]] const_iterator begin() const { return m_entries.begin(); }
    [[nodiscard]] const_iterator end() const { return m_entries.end(); }
    [[nodiscard]] std::size_t size() const { return m_entries.size(); }
    [[nodiscard]] bool empty() const { return m_entries.empty(); }

    // The entry of `name` (a QString, QStringView or QLatin1String), or end().
    template <class Name>
    [[nodiscard]] const_iterator find(const Name& name) const {
        const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), name,
                                         [](const value_type& entry, const Name& n) { return entry.first < n; });
        return it != m_entries.end() && !(name < it->first) ? it : m_entries.end();
    }

    // Entries added in any order; sortByName() puts them in order afterwards.
    void reserve(std::size_t count) { m_entries.reserve(count); }
    void append(QString name, double value) { m_entries.emplace_back(std::move(name), value); }
    // Sorted by name, the first of a repeated name kept; nearly free when already in order.
    void sortByName() {
        const auto byName = [](const value_type& a, const value_type& b) { return a.first < b.first; };
        if (!std::is_sorted(m_entries.begin(), m_entries.end(), byName))
            std::stable_sort(m_entries.begin(), m_entries.end(), byName);
        m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                    [](const value_type& a, const value_type& b) { return a.first == b.first; }),
                        m_entries.end());
    }

    friend bool operator==(const ChampionStats&, const ChampionStats&) = default;

private:
    std::vector<value_type> m_entries;
};

}  // namespace tovlin::gamedata
