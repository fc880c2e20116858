#include "gamedata/game_data.h"
#include "gamedata/text_order.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <cstdlib>

namespace tovlin::gamedata {

namespace {

// The best class (0 best) a name matches the compact query in, or -1.
int matchClass(const QString& name, const QString& query) {
    const QString folded = foldText(name);
    if (folded.isEmpty()) return -1;
    const QStringList words = textWords(folded);
    const QString compact = words.join(QString());
    if (compact.startsWith(query)) return 0;
    for (const auto& word : words)
        if (word.startsWith(query)) return 1;
    QString initials;
    for (const auto& word : words) initials += word.left(QChar::isHighSurrogate(word[0].unicode()) ? 2 : 1);
    if (initials.startsWith(query)) return 2;
    if (compact.contains(query)) return 3;
    return -1;
}

}  // namespace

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

std::vector<int> GameData::searchChampions(const QString& text) const {
    const QString query = textWords(foldText(text)).join(QString());
    if (query.isEmpty()) return {};
    struct Candidate {
        int id;
        int rank;
        QString name;
    };
    std::vector<Candidate> candidates;
    for (const auto& [id, c] : champions) {
        const int own = matchClass(c.name, query);
        const int en = matchClass(c.english, query);
        if (own < 0 && en < 0) continue;
        if (own >= 0 && (en < 0 || own <= en))
            candidates.push_back({id, own, c.name});
        else
            candidates.push_back({id, en, c.english});
    }
    const QCollator collator = standardCollator();
    std::stable_sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        return collator.compare(a.name, b.name) < 0;
    });
    std::vector<int> ids;
    ids.reserve(candidates.size());
    for (const auto& c : candidates) ids.push_back(c.id);
    return ids;
}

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
