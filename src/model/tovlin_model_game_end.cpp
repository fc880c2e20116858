// The LP line of the game that just ended: the rank before it against the profile's rank now.
#include "model/tovlin_model.h"

#include "settings/app_settings.h"

namespace tovlin::model {

std::optional<LPDelta> TovlinModel::gameEndLPText() const {
    const std::optional<GameEnd>& end = gameEnd.get();
    if (!end) return std::nullopt;
    std::optional<client::Profile::Rank> now;
    if (const std::optional<client::Profile>& p = profile.get(); p && end->queueId) {
        if (*end->queueId == 420) now = p->rank;
        else if (*end->queueId == 440) now = p->flex;
    }
    return lpDeltaText(end->before, now, m_settings.lang());
}

}  // namespace tovlin::model
