// Test-only access to the model's own start-up state: the settings its reaction saw last and
// the connections of that reaction. Never used outside tests.
#pragma once

#include "model/tovlin_model.h"

namespace tovlin::model::test {

struct ModelSeam {
    static auto& seenSettings(TovlinModel& m) { return m.m_seenSettings; }
    static auto& settingsObservation(TovlinModel& m) { return m.m_settingsObservation; }
};

inline auto& seenSettingsOf(TovlinModel& m) { return ModelSeam::seenSettings(m); }
inline auto& settingsObservationOf(TovlinModel& m) { return ModelSeam::settingsObservation(m); }

}  // namespace tovlin::model::test
