// The preview's match stores: in memory with the real schema, seeded for the scenes that show
// stored data ("home", "aftergame" and "coach"); nothing of them reaches the disk.
#pragma once

#include "app/preview_fixtures.h"
#include "coach/overview.h"
#include "foundation/date.h"
#include "foundation/lang.h"
#include "records/match_store.h"
#include "records/rating_area.h"

#include <QString>

#include <vector>

namespace tovlin::app::preview {

// A fresh in-memory store; without database when its schema cannot be applied.
[[nodiscard]] records::MatchStore memoryStore();

// "home": stored details (the full-game and timeline fixtures fitted to each game as the client
// answers them in that scene) for every listed game of the profile fixture with an
// integer id, except the last two; none with fewer than three.
[[nodiscard]] records::MatchStore homeStore(const QString& profile, const QString& folder);

// "aftergame": the details of every listed game of the profile fixture but the newest (the
// game just ended), fitted as the client answers them.
[[nodiscard]] records::MatchStore aftergameStore(const QString& profile, const QString& folder);

// The sample ids, oldest first: 9101 to 9115.
[[nodiscard]] std::vector<long long> sampleIds();

// `hits` of the last `count` ids spread evenly: index i hits when (hits * i) mod count < hits.
[[nodiscard]] coach::Pattern samplePattern(coach::Pattern::Kind kind, records::Rating::Area area, int count,
                                           int hits, const std::vector<long long>& ids);

// The three overviews of "coach" (account "preview-account", position "adc"), oldest first,
// the words of the newest in `lang`; times count back from `now`.
[[nodiscard]] std::vector<coach::Overview> coachOverviews(Lang lang, Date now);

// "coach": a store holding `coachOverviews` and the details of every sample game (the fixtures
// of `folder` fitted to each game; none when they cannot be read).
[[nodiscard]] records::MatchStore coachStore(Lang lang, Date now = Date::now(), const QString& folder = fixturesFolder());

}  // namespace tovlin::app::preview
