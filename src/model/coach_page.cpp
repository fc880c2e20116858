// What the coach page shows of the coach's state: whether it is live, whether a game quiets
// it, whether a download runs for its position, and which pattern it has open.
#include "model/coach.h"

#include "model/coach_pattern_key.h"
#include "model/phase_groups.h"

namespace tovlin::model {

bool Coach::coachLiveAvailable() const {
    return m_reads.page() == view::Page::coach && !m_reads.unsupported();
}

bool Coach::coachInGamePhase() const { return phases::isGamePhase(m_reads.phase()); }

bool Coach::coachFetchingHere() const {
    const std::optional<CoachFetch>& fetch = m_fetch.get();
    return fetch && !fetch->end && fetch->position == coachPositionOrDefault();
}

std::optional<coach::Pattern> Coach::openCoachPattern() const {
    if (!coachLiveAvailable() || coachInGamePhase()) return std::nullopt;
    const std::optional<QString>& open = m_openKey.get();
    if (!open) return std::nullopt;
    // The pattern list is about to change.
    if (coachFetchingHere()) return std::nullopt;
    if (m_overviews->empty()) return std::nullopt;
    for (const coach::Pattern& pattern : m_overviews->front().patterns) {
        if (coachPatternKey(pattern) == *open && !pattern.few && !pattern.hits.empty()) return pattern;
    }
    return std::nullopt;
}

}  // namespace tovlin::model
