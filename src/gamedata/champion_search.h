// The champions' names folded for search once, and the ranked search over them: a name's
// compact form, its word starts, its initials, then containment.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tovlin::gamedata {

struct GameData;

class ChampionSearch {
public:
    ChampionSearch() = default;
    explicit ChampionSearch(const GameData& data);

    // Ranked champion ids for typed text; within a class by the matched name, localized.
    [[nodiscard]] std::vector<int> find(const QString& text) const;

private:
    struct Folded {
        QString compact;
        QStringList words;
        QString initials;
        int order = 0;  // place of the name in the localized order; equal names share it
    };
    struct Entry {
        int id = 0;
        Folded own;
        Folded english;
    };
    // The best class (0 best) the name matches the compact query in, or -1.
    [[nodiscard]] static int matchClass(const Folded& name, const QString& query);

    std::vector<Entry> m_entries;  // in id order
};

}  // namespace tovlin::gamedata
