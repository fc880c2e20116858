/*
 * Maps swap kinds and verbs to their endpoint words and back, and gathers the three offer lists of
 * a champion select snapshot into one list of Swap values. A hash matching Swap's equality lets
 * swaps serve as keys.
 */
#include "client/swap.h"

#include "client/champ_select_snapshot.h"

#include <QHash>

#include <set>

namespace tovlin::client {

QString Swap::word(Kind kind) {
    switch (kind) {
    case Kind::position: return QStringLiteral("position-swaps");
    case Kind::pickOrder: return QStringLiteral("pick-order-swaps");
    case Kind::champion: return QStringLiteral("champion-swaps");
    }
    return {};
}

QString Swap::word(Verb verb) {
    switch (verb) {
    case Verb::request: return QStringLiteral("request");
    case Verb::accept: return QStringLiteral("accept");
    case Verb::decline: return QStringLiteral("decline");
    }
    return {};
}

// Compares against word(), so the words are written once; a new kind must also join this list to
// be recognized.
std::optional<Swap::Kind> Swap::kindFromWord(const QString& word) {
    for (Kind k : {Kind::position, Kind::pickOrder, Kind::champion})
        if (Swap::word(k) == word) return k;
    return std::nullopt;
}

std::optional<Swap::Verb> Swap::verbFromWord(const QString& word) {
    for (Verb v : {Verb::request, Verb::accept, Verb::decline})
        if (Swap::word(v) == word) return v;
    return std::nullopt;
}

std::vector<Swap> ChampSelectSnapshot::swaps() const {
    std::set<std::int64_t> lockedCells;
    for (const auto& a : completedPicks()) lockedCells.insert(a.actorCellId);

    std::vector<Swap> out;
    const auto walk = [&](const std::optional<std::vector<Contract>>& list, Swap::Kind kind) {
        if (!list) return;
        for (const auto& c : *list) {
            // An offer without id, cell or state cannot form a Swap and is skipped.
            if (!c.id || !c.cellId || !c.state) continue;
            // Pick order offers are dropped once either side has completed a pick. With only cell
            // 3 locked, the offer of cell 3 goes and that of cell 1 stays, unless the local player
            // is cell 3.
            if (kind == Swap::Kind::pickOrder && !lockedCells.empty() &&
                (lockedCells.count(*c.cellId) || lockedCells.count(localPlayerCellId)))
                continue;
            out.push_back(Swap{kind, *c.id, *c.cellId, *c.state});
        }
    };
    walk(positionSwaps, Swap::Kind::position);
    walk(pickOrderSwaps, Swap::Kind::pickOrder);
    walk(trades, Swap::Kind::champion);
    return out;
}

}  // namespace tovlin::client

// Covers the same four fields as operator==, so equal swaps hash alike.
std::size_t std::hash<tovlin::client::Swap>::operator()(const tovlin::client::Swap& s) const noexcept {
    std::size_t seed = qHash(tovlin::client::Swap::word(s.kind));
    seed = qHashMulti(seed, s.id, s.cellId, s.state);
    return seed;
}
