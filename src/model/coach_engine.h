// The coach engine as it works here, and whether the coach starts its work by itself: from
// the setting, this platform and the coach functions at hand.
#pragma once

#include "coach/engine.h"
#include "model/model_functions.h"
#include "settings/app_settings.h"

namespace tovlin::model {

// The setting's engine in effect: a stored on-device choice is Claude Code where the platform
// has no on-device model and no on-device writer was put in place.
[[nodiscard]] coach::Engine coachEngine(const settings::AppSettings& settings, const ModelFunctions& functions,
                                        const coach::EnginePlatform& platform = coach::enginePlatform());

enum class CoachWork { review, overview };

// Whether the coach does the work after a game without a click: the automatic coach on, the
// on-device engine in effect and its writer of the work at hand. Claude Code never starts alone.
[[nodiscard]] bool coachWorksAlone(const settings::AppSettings& settings, const ModelFunctions& functions,
                                   CoachWork work, const coach::EnginePlatform& platform = coach::enginePlatform());

}  // namespace tovlin::model
