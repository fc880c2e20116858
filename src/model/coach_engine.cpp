#include "model/coach_engine.h"

#include "coach/claude_runner.h"

namespace tovlin::model {

coach::Engine coachEngine(const settings::AppSettings& settings, const ModelFunctions& functions,
                          const coach::EnginePlatform& platform) {
    const bool onDevice = static_cast<bool>(functions.appleAnalysis) || static_cast<bool>(functions.appleOverview);
    return platform.inEffect(settings.coach(), onDevice);
}

bool coachWorksAlone(const settings::AppSettings& settings, const ModelFunctions& functions, CoachWork work,
                     const coach::EnginePlatform& platform) {
    if (!settings.coachAuto()) return false;
    const coach::Engine engine = coachEngine(settings, functions, platform);
    if (!platform.worksAlone(engine)) return false;
    const bool review = work == CoachWork::review;
    if (engine == coach::Engine::apple)
        return review ? static_cast<bool>(functions.appleAnalysis) : static_cast<bool>(functions.appleOverview);
    const bool runner = review ? static_cast<bool>(functions.analysisRunner) : static_cast<bool>(functions.overviewRunner);
    // Last: a look at the disk.
    return runner || coach::claudeExecutable().has_value();
}

}  // namespace tovlin::model
