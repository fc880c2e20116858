// What the coach page shows of the model's state: whether it is live, whether a game quiets
// it, whether a download runs for its position, and which pattern it has open.
#include "model/tovlin_model.h"

#include "model/coach_pattern_key.h"
#include "model/phase_groups.h"

namespace tovlin::model {

bool TovlinModel::coachLiveAvailable() const {
    return page.get() == view::Page::coach && current().unsupported.get() != true;
}

bool TovlinModel::coachInGamePhase() const { return phases::isGamePhase(phase.get()); }

bool TovlinModel::coachFetchingHere() const {
    const std::optional<CoachFetch>& fetch = coachFetch.get();
    return fetch && !fetch->end && fetch->position == coachPositionOrDefault();
}

std::optional<coach::Pattern> TovlinModel::openCoachPattern() const {
    if (!coachLiveAvailable() || coachInGamePhase()) return std::nullopt;
    const std::optional<QString>& open = coachOpen.get();
    if (!open) return std::nullopt;
    // The pattern list is about to change.
    if (coachFetchingHere()) return std::nullopt;
    if (coachOverviews->empty()) return std::nullopt;
    for (const coach::Pattern& pattern : coachOverviews->front().patterns) {
        if (coachPatternKey(pattern) == *open && !pattern.few && !pattern.hits.empty()) return pattern;
    }
    return std::nullopt;
}

}  // namespace tovlin::model
