// The records the pages show that the match store refused to keep.
#include "model/stored_games.h"

namespace tovlin::model {

namespace {

template <class Key>
void mark(Observed<UnsavedWrites>& unsaved, std::set<Key> UnsavedWrites::*field, const Key& key, bool saved) {
    const std::set<Key>& now = unsaved.get().*field;
    if (saved != now.contains(key)) return;  // nothing to change
    unsaved.mutate([&](UnsavedWrites& u) {
        if (saved)
            (u.*field).erase(key);
        else
            (u.*field).insert(key);
    });
}

}  // namespace

void StoredGames::noteReviewWrite(std::int64_t gameId, bool saved) { mark(m_unsaved, &UnsavedWrites::reviews, gameId, saved); }

void StoredGames::noteOverviewWrite(const coach::Overview& overview, bool saved) {
    mark(m_unsaved, &UnsavedWrites::overviews, std::pair{overview.position, overview.made}, saved);
}

void StoredGames::noteLPWrite(std::int64_t gameId, bool saved) { mark(m_unsaved, &UnsavedWrites::lp, gameId, saved); }

}  // namespace tovlin::model
