/*
 * Works out which engine applies from the setting, the platform's rules and the functions
 * supplied, then uses that result to decide if work may start by itself. Both functions only read
 * their arguments.
 */
#include "model/coach_engine.h"

namespace tovlin::model {

coach::Engine coachEngine(const settings::AppSettings& settings, const ModelFunctions& functions,
                          const coach::EnginePlatform& platform) {
    // Either writer is enough to make the engine count as on-device; coachWorksAlone afterwards
    // asks for the one that fits the work.
    const bool onDevice = static_cast<bool>(functions.appleAnalysis) || static_cast<bool>(functions.appleOverview);
    return platform.inEffect(settings.coach(), onDevice);
}

bool coachWorksAlone(const settings::AppSettings& settings, const ModelFunctions& functions, CoachWork work,
                     const coach::EnginePlatform& platform) {
    if (!settings.coachAuto()) return false;
    const coach::Engine engine = coachEngine(settings, functions, platform);
    // Only the on-device engine works alone; it needs its writer of the work at hand.
    if (!platform.worksAlone(engine)) return false;
    return work == CoachWork::review ? static_cast<bool>(functions.appleAnalysis)
                                     : static_cast<bool>(functions.appleOverview);
}

}  // namespace tovlin::model
