/*
 * Matches typed text against champion names folded ahead of time, and derives champion lists from
 * the tables of GameData. The ChampionSearch constructor folds both names of each champion and
 * gives all names a place in one shared order; find() then classifies each entry with matchClass
 * and sorts by class, then place. The GameData methods read `champions`, so that table has to be
 * filled before they run.
 */
#include "gamedata/champion_search.h"

#include "gamedata/game_data.h"
#include "gamedata/text_order.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <cstdlib>

namespace tovlin::gamedata {

ChampionSearch::ChampionSearch(const GameData& data) {
    const auto fold = [](const QString& name) {
        Folded out;
        const QString folded = foldText(name);
        if (folded.isEmpty()) return out;
        out.words = textWords(folded);
        out.compact = out.words.join(QString());
        // The words "miss" and "fortune" give the compact form "missfortune" and the initials
        // "mf". A character outside the basic plane takes two units, so both halves are kept
        // together.
        for (const auto& word : out.words) out.initials += word.left(QChar::isHighSurrogate(word[0].unicode()) ? 2 : 1);
        return out;
    };
    // Every name in the localized order, so that two names compare by their places.
    struct Place {
        const QString* name;
        int* order;
    };
    std::vector<Place> places;
    places.reserve(2 * data.champions.size());
    // Without this reserve a growing vector would move the entries and leave the `order` pointers
    // dangling.
    m_entries.reserve(data.champions.size());  // the places point into it
    for (const auto& [id, c] : data.champions) {
        Entry& entry = m_entries.emplace_back(Entry{id, fold(c.name), fold(c.english)});
        places.push_back({&c.name, &entry.own.order});
        places.push_back({&c.english, &entry.english.order});
    }
    const QCollator collator = standardCollator();
    std::stable_sort(places.begin(), places.end(),
                     [&](const Place& a, const Place& b) { return collator.compare(*a.name, *b.name) < 0; });
    // Places are dense: sorted names A, A, B get 0, 0, 1. Own and English names share the
    // numbering, so find() can compare a match on one with a match on the other.
    int order = 0;
    for (std::size_t k = 0; k < places.size(); ++k) {
        if (k > 0 && collator.compare(*places[k - 1].name, *places[k].name) != 0) ++order;
        *places[k].order = order;
    }
}

// Tests run from best to worst and the first hit wins. For "Miss Fortune", "missf" gives 0, "fort"
// 1, "mf" 2 and "tune" 3.
int ChampionSearch::matchClass(const Folded& name, const QString& query) {
    if (name.compact.startsWith(query)) return 0;
    for (const auto& word : name.words)
        if (word.startsWith(query)) return 1;
    if (name.initials.startsWith(query)) return 2;
    if (name.compact.contains(query)) return 3;
    return -1;
}

std::vector<int> ChampionSearch::find(const QString& text) const {
    const QString query = textWords(foldText(text)).join(QString());
    // An empty query is a prefix of any name and would return every champion.
    if (query.isEmpty()) return {};
    struct Candidate {
        int id;
        int rank;
        int order;
    };
    std::vector<Candidate> candidates;
    for (const Entry& entry : m_entries) {
        const int own = matchClass(entry.own, query);
        const int en = matchClass(entry.english, query);
        if (own < 0 && en < 0) continue;
        // A tie goes to the champion's own name, whose place then decides the order within the
        // class.
        if (own >= 0 && (en < 0 || own <= en))
            candidates.push_back({entry.id, own, entry.own.order});
        else
            candidates.push_back({entry.id, en, entry.english.order});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        return a.order < b.order;
    });
    std::vector<int> ids;
    ids.reserve(candidates.size());
    for (const auto& c : candidates) ids.push_back(c.id);
    return ids;
}

// Sort keys are computed once per name, so the sort compares ready keys instead of collating two
// strings each time. Equal names keep the order of `champions`.
void GameData::fillByName() {
    const QCollator collator = standardCollator();
    struct Keyed {
        int id;
        QCollatorSortKey key;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(champions.size());
    for (const auto& [id, c] : champions) keyed.push_back({id, collator.sortKey(c.name)});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key.compare(b.key) < 0; });
    byName.clear();
    byName.reserve(keyed.size());
    for (const auto& k : keyed) byName.push_back(k.id);
}

// Folds and sorts all names on each call; for repeated searches, keep one ChampionSearch and call
// its find().
std::vector<int> GameData::searchChampions(const QString& text) const { return ChampionSearch(*this).find(text); }

// Candidates share the first tag and the same side of attack < magic; equal values count as not
// magic. Distance sums the three differences: attack 8, defense 4, magic 3 against 6, 5, 5 gives 2
// + 1 + 2 = 5.
std::vector<int> GameData::similarChampions(int id, int limit) const {
    const Champion* me = champion(id);
    if (!me || me->info.tags.isEmpty() || limit <= 0) return {};
    const QString& mainClass = me->info.tags.front();
    const bool magicLean = me->info.attack < me->info.magic;
    struct Candidate {
        int id;
        int distance;
        const QString* name;
    };
    std::vector<Candidate> candidates;
    for (const auto& [otherId, c] : champions) {
        if (otherId == id || c.info.tags.isEmpty() || c.info.tags.front() != mainClass) continue;
        if ((c.info.attack < c.info.magic) != magicLean) continue;
        const int distance = std::abs(me->info.attack - c.info.attack) + std::abs(me->info.defense - c.info.defense) +
                             std::abs(me->info.magic - c.info.magic);
        candidates.push_back({otherId, distance, &c.name});
    }
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return scalarLess(*a.name, *b.name);
    });
    std::vector<int> ids;
    for (const auto& c : candidates) {
        if (static_cast<int>(ids.size()) >= limit) break;
        ids.push_back(c.id);
    }
    return ids;
}

}  // namespace tovlin::gamedata
